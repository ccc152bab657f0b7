/*
 * Runs the dialog that edits one course setting at a time and holds it twice: as text in the boxes
 * and as numbers in entry_. Picking a line loads a record into both; leaving a box, noticed
 * through the event filter, reads its text back into entry_ and refreshes the totals. Saving
 * passes entry_ to the core functions, deleting passes a course number, and both then empty the
 * form and set lastLoaded_ to 0, so that it points at no stored setting. Close has to run before
 * the dialog goes away, or the lost focus would be taken for a finished entry.
 */
#include "gui/setup/course_settings_window.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/box_text.h"
#include "core/data/competition_files.h"
#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/entry_box.h"
#include "gui/common/key_filter.h"
#include "gui/common/message_box.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// The column headings over the hole boxes; each heading sits over its own column.
const QString kHoleHeader =
    u" 1    2    3    4    5    6    7    8    9     10  11  12  13  14  15  16  17  18    TOT"_s;
const QString kParRowLabel = u"Par"_s;
const QString kRankRowLabel = u"Handicap"_s;
const QString kRatingTip = u" Enter or edit the ratings. Enter 1{TAB} for 1st handicap hole rating"_s;

// Grid columns: the row label, holes 1-9, a gap, holes 10-18, a gap, the total.
constexpr int kLabelColumn = 0;
constexpr int kFrontGapColumn = 10;
constexpr int kBackGapColumn = 20;
constexpr int kTotalColumn = 21;

// Takes a hole index counted from 0 and steps over the gap between the nines: index 8 (hole 9)
// gives column 9, index 9 (hole 10) gives 11 and index 17 gives 19. Columns 10 and 20 stay free as
// gaps.
int HoleColumn(std::size_t index)
{
    return static_cast<int>(index) + (index < 9 ? 1 : 2);
}

// Box texts pass as UTF-8 here and in TextOf. Names and lines of the courses file go through
// ToRecordText and FromRecordText instead.
QString BoxText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string TextOf(const QLineEdit* box)
{
    return box->text().toStdString();
}

// The cursor moving on by itself: what the box holds is selected, so that typing replaces it.
void MoveTo(QLineEdit* box)
{
    // IsFocusOutByUser does not ignore this reason, so the box left by the jump is read just as if
    // the user had tabbed out of it.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// Tells a move to another box from a window or popup that takes the keyboard for a while. A
// message box opened while the cursor is in the name box gives ActiveWindowFocusReason; counted as
// leaving, it would run NameLeft and could bring up a second question.
bool IsFocusOutByUser(QEvent* event)
{
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The same column widths in both hole panels, so that the ranking boxes stand under the pars.
void SetHoleColumns(QGridLayout* grid, int labelWidth, int gap)
{
    grid->setColumnMinimumWidth(kLabelColumn, labelWidth);
    grid->setColumnMinimumWidth(kFrontGapColumn, gap);
    grid->setColumnMinimumWidth(kBackGapColumn, gap);
    grid->setHorizontalSpacing(gap / 3);
    // Spare width goes to the right of the total column, never between the holes.
    grid->setColumnStretch(kTotalColumn + 1, 1);
}

}  // namespace

CourseSettingsWindow::CourseSettingsWindow(const DataFolder& folder, SharedState& state, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state)
{
    setObjectName(u"courseSettingsWindow"_s);
    setWindowTitle(u"Ratings, Pars & Handicap Holes"_s);

    QGridLayout* top = BuildSettingChoice();
    QHBoxLayout* buttons = BuildButtons();

    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsMargins(this, 240, 120));
    body->setSpacing(Twips(this, 120));
    body->addLayout(top);
    // The par panel has to be built first: BuildRankingPanel asks totalPar_ for its width, and
    // that pointer is null until then.
    body->addWidget(BuildParPanel());
    body->addWidget(BuildRankingPanel());
    body->addLayout(buttons);

    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);

    // SetTypingOrder and BuildTips hand on the box pointers, so both need the finished panels;
    // BuildTips needs tipLine_ as well.
    SetTypingOrder();
    BuildTips();
    FixSizeAndCentre(this);
    tipLine_->Start(state_.settingsRec.TipsShown());

    // Loading comes last, since it writes to the boxes of both panels and puts the cursor on the
    // first par.
    ShowTheFirstSetting();
}

// "Edit Setting" (the list of settings) beside "Add New Setting" (the name of a new one).
QGridLayout* CourseSettingsWindow::BuildSettingChoice()
{
    auto* listLabel = new QLabel(u"&Edit Setting"_s, this);
    list_ = new QComboBox(this);
    list_->setObjectName(u"settingList"_s);
    list_->setFont(ReportFont(this));
    // With this policy the width follows the minimum length set below and not the longest line, so
    // filling the list after FixSizeAndCentre does not ask for more room.
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list_->setMinimumContentsLength(25);
    listLabel->setBuddy(list_);
    // activated is raised when the user picks a line, even the same one again, but not by
    // setCurrentIndex. RefreshList and NameLeft can therefore change the current line without
    // loading a setting.
    connect(list_, &QComboBox::activated, this, &CourseSettingsWindow::SettingPicked);

    auto* nameLabel = new QLabel(u"&Add New Setting"_s, this);
    name_ = EntryBox(this, u"nameBox"_s, static_cast<int>(kCourseNameWidth), KeyMode::UpperCase);
    // Half the width of 26 capital W's plus 10 pixels: with a W of 12 pixels that is 312 / 2 + 10
    // = 166.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(26, u'W')) / 2 + 10);
    nameLabel->setBuddy(name_);
    name_->installEventFilter(this);

    auto* top = new QGridLayout;
    top->addWidget(listLabel, 0, 0);
    top->addWidget(list_, 1, 0);
    top->addWidget(nameLabel, 0, 1);
    top->addWidget(name_, 1, 1);
    top->setColumnStretch(0, 1);
    top->setColumnStretch(1, 1);
    top->setHorizontalSpacing(Twips(this, 345));
    return top;
}

QHBoxLayout* CourseSettingsWindow::BuildButtons()
{
    save_ = CommandButton(this, u"&Save"_s, u"saveButton"_s, 1095, 435);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 435);
    delete_ = CommandButton(this, u"&Delete"_s, u"deleteButton"_s, 1095, 435);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* button : {save_, exit_, delete_}) {
        buttons->addWidget(button);
    }
    connect(save_, &QPushButton::clicked, this, &CourseSettingsWindow::Save);
    connect(exit_, &QPushButton::clicked, this, &CourseSettingsWindow::Exit);
    connect(delete_, &QPushButton::clicked, this, &CourseSettingsWindow::Delete);
    return buttons;
}

// Typing goes along the pars, then the rankings, then the front and back rating and slope.
void CourseSettingsWindow::SetTypingOrder()
{
    // Each call puts the second widget right after the first, so the calls form one chain and have
    // to keep this order. Without them Tab would follow the order of creation, in which the
    // buttons come before the pars. The total boxes are left out because they take no focus.
    setTabOrder(list_, name_);
    setTabOrder(name_, par_[0]);
    for (std::size_t i = 1; i < kHoles; ++i) {
        setTabOrder(par_[i - 1], par_[i]);
    }
    setTabOrder(par_[kHoles - 1], rank_[0]);
    for (std::size_t i = 1; i < kHoles; ++i) {
        setTabOrder(rank_[i - 1], rank_[i]);
    }
    setTabOrder(rank_[kHoles - 1], rating_[kFrontNine]);
    setTabOrder(rating_[kFrontNine], slope_[kFrontNine]);
    setTabOrder(slope_[kFrontNine], rating_[kBackNine]);
    setTabOrder(rating_[kBackNine], slope_[kBackNine]);
    setTabOrder(slope_[kBackNine], save_);
    setTabOrder(save_, exit_);
    setTabOrder(exit_, delete_);
}

// Lists the settings and shows the first one, unchanged.
void CourseSettingsWindow::ShowTheFirstSetting()
{
    BusyPointer busy;
    RefreshList();
    ClearBoxes();
    if (list_->count() > 0) {
        // RefreshList leaves no line current, and setCurrentIndex does not raise activated, so the
        // line is chosen and then loaded by a direct call.
        list_->setCurrentIndex(0);
        SettingPicked(0);
    }
    changed_ = false;
}

// The window follows each box in two ways: the event filter sees it being left, and textEdited
// marks the form as changed. maxLength counts the characters without the leading blank, so a slope
// box made with 3 holds a blank and three digits.
QLineEdit* CourseSettingsWindow::NumberBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    // One more place for the blank before a number loaded from the file.
    box->setMaxLength(maxLength + 1);
    const QString widest(maxLength + 1, u'0');
    box->setFixedSize(std::max(Twips(this, 375), box->fontMetrics().horizontalAdvance(widest) + 10),
                      std::max(Twips(this, 270), box->fontMetrics().height() + 8));
    box->installEventFilter(this);
    // Typing raises textEdited but setText does not, so loading a setting or writing a total
    // leaves changed_ alone.
    connect(box, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    return box;
}

QWidget* CourseSettingsWindow::BuildParPanel()
{
    parPanel_ = new QFrame(this);
    parPanel_->setObjectName(u"parPanel"_s);
    parPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(parPanel_);
    // Both captions are measured so that the column fits the wider one. BuildRankingPanel has to
    // use the same formula, or its boxes no longer stand under the pars.
    const int labelWidth = std::max(fontMetrics().horizontalAdvance(kParRowLabel),
                                    fontMetrics().horizontalAdvance(kRankRowLabel)) +
                           Twips(this, 90);
    SetHoleColumns(grid, labelWidth, Twips(this, 120));

    const QStringList headings = kHoleHeader.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        auto* heading = new QLabel(headings[i], parPanel_);
        heading->setAlignment(Qt::AlignCenter);
        const auto index = static_cast<std::size_t>(i);
        // The heading text splits into 19 words: indexes 0 to 17 are the holes, and index 18 is
        // TOT, which goes over the total box.
        grid->addWidget(heading, 0, index < kHoles ? HoleColumn(index) : kTotalColumn);
    }
    grid->addWidget(new QLabel(kParRowLabel, parPanel_), 1, kLabelColumn);
    for (std::size_t i = 0; i < kHoles; ++i) {
        QLineEdit* box = NumberBox(parPanel_, u"par%1"_s.arg(i + 1), 2);
        ApplyKeyFilter(box, KeyMode::Digits);
        // Qt calls slots in the order they were connected, so changed_ is already set by NumberBox
        // when HoleTyped moves the cursor on.
        connect(box, &QLineEdit::textEdited, this, [this, box] { HoleTyped(box); });
        par_[i] = box;
        grid->addWidget(box, 1, HoleColumn(i));
    }
    totalPar_ = NumberBox(parPanel_, u"totalPar"_s, 3);
    totalPar_->setReadOnly(true);
    totalPar_->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(totalPar_, 1, kTotalColumn);
    return parPanel_;
}

QWidget* CourseSettingsWindow::BuildRankingPanel()
{
    rankPanel_ = new QFrame(this);
    rankPanel_->setObjectName(u"rankingPanel"_s);
    rankPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* column = new QVBoxLayout(rankPanel_);
    auto* grid = new QGridLayout;
    const int labelWidth = std::max(fontMetrics().horizontalAdvance(kParRowLabel),
                                    fontMetrics().horizontalAdvance(kRankRowLabel)) +
                           Twips(this, 90);
    SetHoleColumns(grid, labelWidth, Twips(this, 120));
    grid->addWidget(new QLabel(kRankRowLabel, rankPanel_), 0, kLabelColumn);
    for (std::size_t i = 0; i < kHoles; ++i) {
        QLineEdit* box = NumberBox(rankPanel_, u"rank%1"_s.arg(i + 1), 2);
        ApplyKeyFilter(box, KeyMode::Digits);
        connect(box, &QLineEdit::textEdited, this, [this, box] { HoleTyped(box); });
        rank_[i] = box;
        grid->addWidget(box, 0, HoleColumn(i));
    }
    // Keeps the ranking columns as wide as the total column of the par panel.
    grid->setColumnMinimumWidth(kTotalColumn, totalPar_->width());
    column->addLayout(grid);

    auto* ratings = new QHBoxLayout;
    ratings->setSpacing(Twips(this, 60));
    // Both arrays have to keep the order in which kFrontNine, kBackNine and kTotal index rating_
    // and slope_.
    const QString captions[3] = {u"Rating/Slope    Front"_s, u"Back"_s, u"Total"_s};
    const QString names[3] = {u"front"_s, u"back"_s, u"total"_s};
    for (std::size_t nine = 0; nine < 3; ++nine) {
        auto* caption = new QLabel(captions[nine], rankPanel_);
        caption->setTextFormat(Qt::PlainText);
        rating_[nine] = NumberBox(rankPanel_, names[nine] + u"Rating"_s, 5);
        ApplyKeyFilter(rating_[nine], KeyMode::Decimal);
        slope_[nine] = NumberBox(rankPanel_, names[nine] + u"Slope"_s, 3);
        ApplyKeyFilter(slope_[nine], KeyMode::Digits);
        if (nine > 0) {
            ratings->addSpacing(Twips(this, 240));
        }
        ratings->addWidget(caption);
        ratings->addWidget(rating_[nine]);
        ratings->addWidget(slope_[nine]);
    }
    // The totals follow from the front and back nines.
    for (QLineEdit* total : {rating_[kTotal], slope_[kTotal]}) {
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
    }
    ratings->addStretch();
    column->addLayout(ratings);
    return rankPanel_;
}

void CourseSettingsWindow::BuildTips()
{
    tipLine_->AddTip(
        name_, u" Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name"_s);
    tipLine_->AddTip(list_, u" Select a course setting for editing or display"_s);
    for (std::size_t i = 0; i < kHoles; ++i) {
        // Beyond hole 4 the boxes have no tip of their own.
        tipLine_->AddTip(par_[i], i < 4 ? u"Enter the course hole pars"_s : QString());
        tipLine_->AddTip(rank_[i], i < 4 ? u"Enter the course handicap holes"_s : QString());
    }
    tipLine_->AddTip(totalPar_, QString());
    for (std::size_t nine = 0; nine < 3; ++nine) {
        tipLine_->AddTip(rating_[nine], QString());
        tipLine_->AddTip(slope_[nine], QString());
    }
    tipLine_->AddTip(parPanel_, kRatingTip);
    tipLine_->AddTip(rankPanel_, kRatingTip + u' ');
    tipLine_->AddTip(delete_, u" Deletes the selected setting (if previously saved)"_s);
    tipLine_->AddTip(save_, u" Saves a new or edited course setting and clears the form"_s);
}

// Fills the list anew from the courses file and leaves no line current; a caller that wants one
// has to choose it. When the file cannot be read, the list stays empty and courseCount keeps its
// old value.
void CourseSettingsWindow::RefreshList()
{
    list_->clear();
    auto courses = ListCourseSettings(folder_);
    if (!courses) {
        return;
    }
    state_.courseCount = static_cast<int>(courses->size());
    for (const auto& course : courses.value()) {
        // The line also carries the course number: SettingPicked and Delete turn the text back
        // with ToRecordText and read the number from it, so the text must survive that round trip.
        list_->addItem(FromRecordText(course.line), course.number);
    }
    // Adding the first line to an empty combo box makes it current; this takes that back.
    list_->setCurrentIndex(-1);
}

// Empties the boxes only. entry_ keeps its numbers until ClearEntry resets it or the boxes are
// read again.
void CourseSettingsWindow::ClearBoxes()
{
    for (std::size_t i = 0; i < kHoles; ++i) {
        par_[i]->clear();
        rank_[i]->clear();
    }
    totalPar_->clear();
    for (std::size_t nine = 0; nine < 3; ++nine) {
        rating_[nine]->clear();
        slope_[nine]->clear();
    }
}

// Boxes and entry_ are emptied together, since NameLeft judges by entry_ and would otherwise still
// find the old pars. lastLoaded_ is not touched here.
void CourseSettingsWindow::ClearEntry()
{
    ClearBoxes();
    entry_ = CourseEntry{};
}

// Texts and numbers both come from the same record, through BoxesOf and EntryOf, so the two copies
// start out in step. Since setText raises no textEdited, the cursor does not run along the boxes
// meanwhile.
void CourseSettingsWindow::ShowEntry(const CourseRecord& course)
{
    const CourseBoxes boxes = BoxesOf(course);
    for (std::size_t i = 0; i < kHoles; ++i) {
        par_[i]->setText(BoxText(boxes.par[i]));
        rank_[i]->setText(BoxText(boxes.hcpRank[i]));
    }
    for (std::size_t nine = 0; nine < 3; ++nine) {
        rating_[nine]->setText(BoxText(boxes.rating[nine]));
        slope_[nine]->setText(BoxText(boxes.slope[nine]));
    }
    entry_ = EntryOf(course);
}

// Loads the setting of a line in the list. The name box is emptied because a name left there would
// make Save add a new setting instead of updating this one.
void CourseSettingsWindow::SettingPicked(int index)
{
    if (index < 0) {
        return;
    }
    const int number = CourseNumberFromLine(ToRecordText(list_->itemText(index)));
    if (number <= 0) {
        return;
    }
    name_->clear();
    ClearEntry();
    // Reset before the load: when reading fails, the form stays empty and no setting counts as
    // loaded, least of all the one shown before.
    lastLoaded_ = 0;
    if (auto course = LoadCourseSetting(folder_, number); course) {
        ShowEntry(course.value());
        lastLoaded_ = number;
    }
    MoveTo(par_[0]);
    changed_ = false;
}

// Finds the row and hole by comparing pointers and moves on once CourseBoxComplete accepts the
// text for that hole, counted from 1. A complete par 5 leads to par 6, par 18 to the first
// ranking, and ranking 18 to the front rating.
void CourseSettingsWindow::HoleTyped(QLineEdit* box)
{
    for (std::size_t i = 0; i < kHoles; ++i) {
        const bool isPar = box == par_[i];
        if (!isPar && box != rank_[i]) {
            continue;
        }
        if (!CourseBoxComplete(static_cast<int>(i) + 1, TextOf(box))) {
            return;
        }
        const auto& row = isPar ? par_ : rank_;
        if (i + 1 < kHoles) {
            MoveTo(row[i + 1]);
        } else {
            MoveTo(isPar ? rank_[0] : rating_[kFrontNine]);
        }
        return;
    }
}

// Reads the whole row whichever par was left, because the total is made from all of them.
void CourseSettingsWindow::ParsLeft()
{
    for (std::size_t i = 0; i < kHoles; ++i) {
        entry_.par[i] = TextInteger(TextOf(par_[i]));
    }
    totalPar_->setText(BoxText(TotalParText(entry_.par)));
}

void CourseSettingsWindow::RankLeft(std::size_t index)
{
    entry_.hcpRank[index] = TextInteger(TextOf(rank_[index]));
}

// Runs when a box of either nine is left and reads both, because the totals are derived from front
// and back together. They are kept as text in the boxes and as numbers in entry_ for saving.
void CourseSettingsWindow::RatingsLeft()
{
    for (const std::size_t nine : {kFrontNine, kBackNine}) {
        entry_.rating[nine] = static_cast<float>(TextValue(TextOf(rating_[nine])));
        entry_.slope[nine] = TextInteger(TextOf(slope_[nine]));
    }
    const CourseTotals totals = DeriveCourseTotals(entry_.rating[kFrontNine], entry_.rating[kBackNine],
                                                   entry_.slope[kFrontNine], entry_.slope[kBackNine]);
    rating_[kTotal]->setText(BoxText(totals.totalRatingText));
    // A total slope of 0 leaves the box empty; one above 0 gets a leading blank, for which
    // NumberBox allows the extra place.
    slope_[kTotal]->setText(totals.totalSlope > 0 ? BoxText(NumberWithBlank(totals.totalSlope)) : QString());
    entry_.rating[kTotal] = totals.totalRating;
    entry_.slope[kTotal] = totals.totalSlope;
}

// What leaving every box would have read: a button pressed by its access key takes no focus, so the
// box typed last has not been left yet.
void CourseSettingsWindow::ReadAllBoxes()
{
    ParsLeft();
    for (std::size_t i = 0; i < kHoles; ++i) {
        RankLeft(i);
    }
    // Also brings the totals in entry_ up to date, so they match the nines about to be stored.
    RatingsLeft();
}

// Reads a box at the moment it is left and then passes the event on, so the box still handles the
// loss of focus itself. Once closing_ is set, nothing is read any more.
bool CourseSettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!closing_ && IsFocusOutByUser(event)) {
        if (watched == name_) {
            NameLeft();
        }
        for (std::size_t i = 0; i < kHoles; ++i) {
            if (watched == par_[i]) {
                ParsLeft();
            } else if (watched == rank_[i]) {
                RankLeft(i);
            }
        }
        // The total boxes carry this filter too but match none of these tests, as they hold
        // results and not entries.
        for (const std::size_t nine : {kFrontNine, kBackNine}) {
            if (watched == rating_[nine] || watched == slope_[nine]) {
                RatingsLeft();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Leaving the name box is taken as the start of a new setting, so the current line of the list is
// dropped. If pars are found, Yes empties the form, while No keeps the entries, which lets a new
// setting start from the numbers of a loaded one.
void CourseSettingsWindow::NameLeft()
{
    list_->setCurrentIndex(-1);
    const bool parsEntered =
        std::any_of(entry_.par.begin(), entry_.par.begin() + 10, [](std::int16_t par) { return par > 0; });
    if (!parsEntered) {
        changed_ = false;
        return;
    }
    if (AskYesNo(this, u"Adding New Setting. Clear Entries?"_s, kAttention)) {
        ClearEntry();
        changed_ = false;
    } else if (savePressed_) {
        // savePressed_ stays true from the first Save until the window closes, so from then on a
        // No stores the entries at once.
        Save();
    }
}

void CourseSettingsWindow::Save()
{
    savePressed_ = true;
    ReadAllBoxes();
    const std::string typed = ToRecordText(name_->text());
    auto saved = SaveCourseSetting(folder_, state_.settingsRec.maxCourses, typed, entry_, lastLoaded_);
    if (!saved) {
        // The form stays filled and lastLoaded_ keeps its value, so the entry can be corrected and
        // saved again.
        Inform(this, FromRecordText(saved.error().message), kAttention);
        if (saved.error().reason == Reason::MaximumCourses) {
            Beep();
        }
        return;
    }
    // Whatever was saved, the form is emptied and no setting is loaded any more, so that a second
    // "&Save" cannot write the emptied form over a setting.
    name_->clear();
    ClearEntry();
    lastLoaded_ = 0;
    if (saved->kind == CourseSaveKind::Added) {
        // An added setting needs a new line; after an update the list keeps its lines and its
        // choice. As lastLoaded_ is 0 by then, the line has to be picked again before further
        // editing.
        RefreshList();
    }
}

// Works from the current line of the list and not from lastLoaded_. After the name box was left,
// which drops the line, a setting has to be picked again first.
void CourseSettingsWindow::Delete()
{
    const int index = list_->currentIndex();
    const int number = index < 0 ? 0 : CourseNumberFromLine(ToRecordText(list_->itemText(index)));
    if (number == 0) {
        Inform(this, QString::fromLatin1(kSelectCourseMessage), kAttention);
        return;
    }
    if (ShowMessage(this, u"Delete Selected Course?"_s, kAttention, MessageIcon::Critical,
                    MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    BusyPointer busy;
    auto deleted = DeleteCourseSetting(folder_, number);
    if (deleted) {
        // The open competition follows its setting to its new number, or has none when it was this one.
        state_.compCourseNo = CourseNumberAfterDelete(state_.compCourseNo, number);
    }
    // Runs after a failed delete as well. A delete can renumber the settings, so the old
    // lastLoaded_ might now mean another one, and the lines have to be read anew.
    ClearEntry();
    lastLoaded_ = 0;
    RefreshList();
    if (!deleted) {
        Inform(this, FromRecordText(deleted.error().message), kAttention);
    }
}

void CourseSettingsWindow::Exit()
{
    if (!savePressed_ && changed_) {
        if (ShowMessage(this, QString(), u"Save Entries?"_s, MessageIcon::Question, MessageButtons::YesNo) ==
            MessageAnswer::Yes) {
            Save();
        }
    }
    // Has to come before accept: hiding the dialog takes the focus from the current box, and with
    // closing_ still false that could run NameLeft and bring up its question.
    Close();
    accept();
}

// Both Exit and reject pass through here. closing_ is not set back afterwards, so a window object
// serves for one opening.
void CourseSettingsWindow::Close()
{
    closing_ = true;
    tipLine_->Stop();
    savePressed_ = false;
}

// Esc and the close box of the window end up here, without the question that Exit asks.
void CourseSettingsWindow::reject()
{
    Close();
    QDialog::reject();
}

}  // namespace quorvel::gui
