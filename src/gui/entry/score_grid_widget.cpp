/*
 * Turns typing and focus changes in the score boxes into calls on model_ and shows the values that
 * come back. An edit goes straight to the model through a Type call and marks the grid dirty;
 * leaving a box, which eventFilter sees as FocusOut, runs the matching Leave call and then
 * Refresh. ShowRound and ClearRound put a new model in place from the shared state, so the player
 * and course records have to be set before either is called. Holes are numbered from 1 in calls
 * and from 0 in the array.
 */
#include "gui/entry/score_grid_widget.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/common/beep.h"
#include "gui/common/key_filter.h"
#include "gui/common/message_box.h"
#include "gui/common/tip_line.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Columns of the grid layout: a margin, holes 1..9, the gap between the nines, holes 10..18, a gap,
// the total, a gap, the net display and a margin. The header and the hole panel share them, so each
// hole number stands over its box.
constexpr int kLeadColumn = 0;
constexpr int kNineGapColumn = 10;
constexpr int kTotalGapColumn = 20;
constexpr int kTotalColumn = 21;
constexpr int kNetGapColumn = 22;
constexpr int kNetColumn = 23;
constexpr int kTrailColumn = 24;

// Steps over the gap column between the nines: index 8 (hole 9) gives column 9, index 9 (hole 10)
// gives 11 rather than kNineGapColumn, and index 17 (hole 18) gives 19, just before
// kTotalGapColumn.
int HoleColumn(int index)
{
    return index < 9 ? index + 1 : index + 2;
}

const QString kHoleTip = u" Enter players hole scores. Press 1{TAB} for a hole-in-one "_s;

// Refresh goes over the boxes whenever one is left. setText puts the cursor at the end and drops
// the selection and the undo steps, so a box that already shows the text is left alone.
void SetTextKeepingCursor(QLineEdit* box, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown) {
        box->setText(shown);
    }
}

}  // namespace

ScoreGridWidget::ScoreGridWidget(SharedState& state, QWidget* parent)
    : QWidget(parent), state_(state), model_(state.courseRec, 0)
{
    setObjectName(u"scoreGrid"_s);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(Twips(this, 15));

    // SetGaps reads the height of total_, and SetTypingOrder links boxes from both BuildHoleBoxes
    // and BuildStatistics, so each has to follow the step that makes its boxes.
    BuildPanels(layout);
    BuildHoleBoxes(layout);
    SetGaps(layout);
    BuildStatistics();
    SetTypingOrder();
}

// The two panels go in first, so that the labels and boxes lie on top of them.
void ScoreGridWidget::BuildPanels(QGridLayout* layout)
{
    headerPanel_ = new QFrame(this);
    headerPanel_->setObjectName(u"gridHeader"_s);
    headerPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    holePanel_ = new QFrame(this);
    holePanel_->setObjectName(u"holeGrid"_s);
    holePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(headerPanel_, 0, kLeadColumn, 1, kTrailColumn + 1);
    layout->addWidget(holePanel_, 1, kLeadColumn, 1, kTrailColumn + 1);
}

// The 18 hole boxes, the total box and the net display, each under its heading.
void ScoreGridWidget::BuildHoleBoxes(QGridLayout* layout)
{
    const auto header = [this, layout](const QString& text, int column) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label, 0, column);
    };
    for (int i = 0; i < kHoles; ++i) {
        auto* box = MakeBox(this, u"hole%1"_s.arg(i + 1));
        holes_[static_cast<std::size_t>(i)] = box;
        layout->addWidget(box, 1, HoleColumn(i), Qt::AlignCenter);
        header(QString::number(i + 1), HoleColumn(i));
        // textEdited comes only from the user, not from setText, so Refresh can fill the boxes
        // without its text coming back as an edit and setting dirty_.
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { HoleEdited(i + 1, text); });
    }
    total_ = MakeBox(this, u"totalBox"_s);
    layout->addWidget(total_, 1, kTotalColumn, Qt::AlignCenter);
    header(u"TOT"_s, kTotalColumn);
    connect(total_, &QLineEdit::textEdited, this, [this](const QString& text) {
        dirty_ = true;
        model_.TypeTotal(text.toStdString());
    });

    net_ = new QLabel(this);
    net_->setObjectName(u"netDisplay"_s);
    net_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    net_->setAlignment(Qt::AlignCenter);
    net_->setAutoFillBackground(true);
    net_->setFixedSize(Twips(this, 495, 270).expandedTo(total_->size()));
    layout->addWidget(net_, 1, kNetColumn, Qt::AlignCenter);
    header(u"NET"_s, kNetColumn);
}

// The margins at both ends and the gaps between the nines, the total and the net.
void ScoreGridWidget::SetGaps(QGridLayout* layout)
{
    layout->setColumnMinimumWidth(kLeadColumn, Twips(this, 60));
    layout->setColumnMinimumWidth(kNineGapColumn, Twips(this, 120));
    layout->setColumnMinimumWidth(kTotalGapColumn, Twips(this, 105));
    layout->setColumnMinimumWidth(kNetGapColumn, Twips(this, 225));
    layout->setColumnMinimumWidth(kTrailColumn, Twips(this, 60));
    layout->setColumnStretch(kTrailColumn, 1);
    layout->setRowMinimumHeight(0, Twips(this, 255));
    // A large font can make the boxes taller than 375 twips allow; the row then grows with them
    // and still leaves 105 twips over.
    layout->setRowMinimumHeight(1, std::max(Twips(this, 375), total_->height() + Twips(this, 105)));
}

// The frame of statistics boxes (FH fairways hit, SS sand saves, GR greens, PT putts) that the main
// window places.
void ScoreGridWidget::BuildStatistics()
{
    statsFrame_ = new QFrame(this);
    statsFrame_->setObjectName(u"statsFrame"_s);
    statsFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* statsRow = new QHBoxLayout(statsFrame_);
    statsRow->setContentsMargins(Twips(this, 90), Twips(this, 30), Twips(this, 90), Twips(this, 30));
    // The index i stands for the same statistic in the label table, stats_, the model's calls and
    // the tips, so a change of order has to be made in all of them.
    for (int i = 0; i < kStatisticBoxes; ++i) {
        const QString label = QString::fromLatin1(kStatisticLabels[static_cast<std::size_t>(i)]);
        auto* caption = new QLabel(label, statsFrame_);
        auto* box = MakeBox(statsFrame_, u"stat"_s + label);
        caption->setBuddy(box);
        stats_[static_cast<std::size_t>(i)] = box;
        if (i > 0) {
            statsRow->addSpacing(Twips(this, 150));
        }
        statsRow->addWidget(caption);
        statsRow->addWidget(box);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            dirty_ = true;
            model_.TypeStatistic(i, text.toStdString());
        });
    }
    statsFrame_->setMinimumSize(Twips(this, 3735, 495));
}

// Typing order: the 18 holes, the total, then the statistics.
void ScoreGridWidget::SetTypingOrder()
{
    // Each call puts the second box right behind the first in the tab chain, so the links are made
    // from the front: 17 of them for holes 1 to 18, then the total and the statistics.
    for (int i = 0; i + 1 < kHoles; ++i) {
        setTabOrder(holes_[static_cast<std::size_t>(i)], holes_[static_cast<std::size_t>(i + 1)]);
    }
    setTabOrder(holes_.back(), total_);
    QWidget* previous = total_;
    for (auto* box : stats_) {
        setTabOrder(previous, box);
        previous = box;
    }
}

// The holes, the total and the statistics all come from here, and the event filter installed on
// each is what brings its FocusOut to Left. A box made another way could be typed into without its
// leaving rule ever running.
QLineEdit* ScoreGridWidget::MakeBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    const int width = std::max(Twips(this, 375), box->fontMetrics().horizontalAdvance(u"000"_s) + 10);
    const int height = std::max(Twips(this, 270), box->fontMetrics().height() + 8);
    box->setFixedSize(width, height);
    box->setTextMargins(0, 0, 0, 0);
    ApplyKeyFilter(box, KeyMode::Digits);
    box->installEventFilter(this);
    return box;
}

QWidget* ScoreGridWidget::lastEntryBox() const
{
    return stats_.back();
}

void ScoreGridWidget::AddTips(TipLine& tips) const
{
    for (int i = 0; i < kHoles; ++i) {
        // Only holes 2, 3 and 4 carry the grid's tip; the other boxes empty the line.
        tips.AddTip(holes_[static_cast<std::size_t>(i)], (i >= 1 && i <= 3) ? kHoleTip : QString());
    }
    tips.AddTip(holePanel_, kHoleTip);
    tips.AddTip(total_, u" May optionally enter only the total score"_s);
    const QString statTips[kStatisticBoxes] = {
        u" Total Fairways hit for the round"_s,
        u" Total Sand Saves for the round"_s,
        u" Total Greens In Regulation for the round"_s,
        u" Total Putts for the round"_s,
    };
    for (int i = 0; i < kStatisticBoxes; ++i) {
        tips.AddTip(stats_[static_cast<std::size_t>(i)], statTips[i]);
    }
}

void ScoreGridWidget::SetStatsVisible(bool visible)
{
    statsFrame_->setVisible(visible);
}

// The new model goes in before the focus moves: if another box has the focus, FocusHole takes it
// away, and Left then applies that box's leaving rule to the new round and not to the one shown
// before.
void ScoreGridWidget::ShowRound()
{
    model_ = quorvel::ScoreGrid::ForPlayer(state_.playerRec, state_.courseRec);
    Refresh();
    dirty_ = false;
    FocusHole(1);
}

void ScoreGridWidget::ClearRound()
{
    // With no player shown there is no handicap on screen, so a total alone nets to itself.
    const int handicap = state_.currentPlayer > 0 ? state_.playerRec.courseHandicap : 0;
    model_ = quorvel::ScoreGrid(state_.courseRec, handicap);
    Refresh();
    dirty_ = false;
}

// Numbers outside 1 to 18 are ignored, so HoleEdited can pass hole + 1 without a check.
void ScoreGridWidget::FocusHole(int hole)
{
    if (hole >= 1 && hole <= kHoles) {
        // As when tabbing in: what is typed replaces the whole score already there.
        QLineEdit* box = holes_[static_cast<std::size_t>(hole - 1)];
        box->setFocus(Qt::OtherFocusReason);
        // This has to follow setFocus: the box losing the focus runs Left and Refresh at once, and
        // a setText on the new box would drop a selection made earlier.
        box->selectAll();
    }
}

void ScoreGridWidget::Refresh()
{
    const EntryValues& values = model_.values();
    for (std::size_t i = 0; i < holes_.size(); ++i) {
        SetTextKeepingCursor(holes_[i], values.holes[i]);
    }
    SetTextKeepingCursor(total_, values.total);
    net_->setText(QString::fromStdString(values.net));
    for (std::size_t i = 0; i < stats_.size(); ++i) {
        SetTextKeepingCursor(stats_[i], values.statistics[i]);
    }
}

// NextHole needs no Refresh here: taking the focus from this box sends it FocusOut, and Left
// applies the hole's leaving rule and refreshes. With Stay, the rule waits until the box is left.
void ScoreGridWidget::HoleEdited(int hole, const QString& text)
{
    dirty_ = true;
    switch (model_.TypeHole(hole, text.toStdString())) {
        case HoleAdvance::Stay:
            break;
        case HoleAdvance::NextHole:
            FocusHole(hole + 1);
            break;
        case HoleAdvance::SaveButton:
            // saveButton_ is a QPointer, null until SetSaveButton is called and again once the
            // button is destroyed; the beep sounds either way.
            if (saveButton_ != nullptr) {
                saveButton_->setFocus(Qt::OtherFocusReason);
            }
            Beep();
            break;
    }
}

bool ScoreGridWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of the window counts as leaving a box, not a message box
        // or another window taking over.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            Left(watched);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScoreGridWidget::Left(QObject* box)
{
    for (int i = 0; i < kHoles; ++i) {
        if (box == holes_[static_cast<std::size_t>(i)]) {
            const Status left = model_.LeaveHole(i + 1);
            // The boxes are refreshed before the message, so they already show the model's values
            // while the user reads it.
            Refresh();
            if (!left) {
                Inform(this, QString::fromStdString(left.error().message), kAttention);
            }
            return;
        }
    }
    if (box == total_) {
        // LeaveTotal tells whether the total was entered without hole scores; the focus then goes
        // straight to the save button and skips the statistics.
        const bool onlyTotal = model_.LeaveTotal();
        Refresh();
        if (onlyTotal && saveButton_ != nullptr) {
            saveButton_->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    for (int i = 0; i < kStatisticBoxes; ++i) {
        if (box == stats_[static_cast<std::size_t>(i)]) {
            model_.LeaveStatistic(i);
            Refresh();
            return;
        }
    }
}

}  // namespace quorvel::gui
