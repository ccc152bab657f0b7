/*
 * Puts one player's recent games in a grid, where a game can be edited and the games sorted or
 * reported on. Choosing a player sets player_; ShowGames then reads his record from the
 * competition file, builds view_ and leaves the record in the shared state, and ShowRows copies
 * view_ into the grid and panels. A click on a row sets selectedRow_, through which EditGame finds
 * the game in view_, saves it and draws the grid again. The reports read the record from the file
 * anew instead of using view_.
 */
#include "gui/players/scores_handicaps_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/data/competition_file.h"
#include "core/entry/player_list.h"
#include "core/players/handicap_report.h"
#include "core/players/roster.h"
#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/display_panel.h"
#include "gui/common/entry_box.h"
#include "gui/common/message_box.h"
#include "gui/common/player_find_box.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"
#include "gui/reports/qt_printer.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Date, differential, score and putts, in that order; ShowRows marks column 1 and RowClicked reads
// columns 2 and 3 by number.
constexpr int kColumns = 4;

QLabel* ValuePanel(QWidget* parent, const QString& objectName)
{
    QLabel* panel = DisplayPanel(parent, objectName);
    panel->setAlignment(Qt::AlignCenter);
    // The planned size is a floor for the width, while the height grows with the font, so that
    // large text is not cut off.
    panel->setMinimumSize(Twips(parent, 735, 285).expandedTo({0, panel->fontMetrics().height() + 6}));
    return panel;
}

// A missing average gives an empty panel, which keeps it apart from a real average of 0.
QString Average(const std::optional<long>& value)
{
    return value ? QString::number(*value) : QString();
}

}  // namespace

ScoresHandicapsWindow::ScoresHandicapsWindow(const DataFolder& folder, SharedState& state,
                                             const CalendarDate& today, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state), today_(today)
{
    setObjectName(u"scoresHandicapsWindow"_s);
    setWindowTitle(u"Display/Edit Scores and Handicaps"_s);

    // The builders create the widgets that the layouts and AddTips use below, so they have to run
    // first; until then the member pointers are null.
    BuildGameList();
    QVBoxLayout* boxes = BuildScoreBoxes();
    QGridLayout* panels = BuildAverages();
    QGridLayout* buttons = BuildButtons();

    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addSpacing(Twips(this, 120));
    right->addLayout(panels);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* left = new QVBoxLayout;
    left->addWidget(findBox_);
    left->addWidget(playerList_);
    left->addWidget(grid_, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(Twips(this, 240));
    body->addLayout(left, 1);
    body->addLayout(right);
    body->setContentsMargins(TwipsMargins(this, 240, 120));

    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);
    AddTips();

    FillPlayerList();
    FixSizeAndCentre(this);
    playerList_->setFocus();  // the keyboard starts on the player list
    tipLine_->Start(state_.settingsRec.TipsShown());
    // NoUpdate gives the arrow keys a starting cell without highlighting a row, in keeping with
    // selectedRow_, which is still 0.
    grid_->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

// The player list, with its find box for a long roster, above the grid of his last 20 games.
void ScoresHandicapsWindow::BuildGameList()
{
    playerList_ = new QComboBox(this);
    playerList_->setObjectName(u"playerList"_s);
    findBox_ = new PlayerFindBox(playerList_, u"playerFindBox"_s, this);
    playerList_->setFont(ReportFont(this));
    playerList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    playerList_->setMinimumContentsLength(24);
    // Only a choice by the user sends activated; the clear and setCurrentIndex calls in
    // FillPlayerList do not, so filling the list never displays a player.
    connect(playerList_, &QComboBox::activated, this, &ScoresHandicapsWindow::PlayerChosen);

    grid_ = new QTableWidget(kHistoryGames, kColumns, this);
    grid_->setObjectName(u"grid"_s);
    grid_->setHorizontalHeaderLabels({u"Date"_s, u"Differ"_s, u"Score"_s, u"Putts"_s});
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys move about the games; Tab goes on to the score boxes.
    grid_->setTabKeyNavigation(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int dateWidth = grid_->fontMetrics().horizontalAdvance(u"00-00-00"_s) + Twips(this, 240);
    const int numberWidth = grid_->fontMetrics().horizontalAdvance(u"Differ"_s) + Twips(this, 240);
    grid_->setColumnWidth(0, dateWidth);
    for (int column = 1; column < kColumns; ++column) {
        grid_->setColumnWidth(column, numberWidth);
    }
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    // Wide enough for the four columns and the scroll bar, so no sideways scrolling is needed, and
    // high enough for the heading and ten rows; the other games are reached by scrolling.
    grid_->setMinimumSize(
        dateWidth + 3 * numberWidth + 2 * grid_->frameWidth() +
            grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
        grid_->horizontalHeader()->sizeHint().height() + 10 * rowHeight + 2 * grid_->frameWidth());
    connect(grid_, &QTableWidget::cellClicked, this, &ScoresHandicapsWindow::RowClicked);
    // Every cell gets its item here, once. ShowRows and RowClicked use item() without a null check
    // and only change or read the text.
    for (int row = 0; row < kHistoryGames; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(column == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
            grid_->setItem(row, column, cell);
        }
    }
}

// The score and putts boxes of the chosen game, each under its word of "Score    Putts".
QVBoxLayout* ScoresHandicapsWindow::BuildScoreBoxes()
{
    score_ = EntryBox(this, u"scoreBox"_s, 3, KeyMode::Digits);
    putts_ = EntryBox(this, u"puttsBox"_s, 2, KeyMode::Digits);
    auto* boxesLabel = new QLabel(u"Score    Putts"_s, this);
    boxesLabel->setObjectName(u"scorePuttsLabel"_s);
    // Each box stands under its word of the label.
    const QFontMetrics metrics = boxesLabel->fontMetrics();
    const int boxWidth = metrics.horizontalAdvance(u"Score  "_s);
    score_->setFixedWidth(std::max(boxWidth, score_->minimumSizeHint().width()));
    putts_->setFixedWidth(std::max(boxWidth, putts_->minimumSizeHint().width()));
    auto* boxRow = new QHBoxLayout;
    // The gap is whatever is left between the end of the score box and the start of "Putts". If
    // "Score    " measures 63 pixels and the box 49, the gap is 14 and the putts box starts at 63,
    // under its word.
    boxRow->setSpacing(metrics.horizontalAdvance(u"Score    "_s) - score_->width());
    boxRow->addWidget(score_);
    boxRow->addWidget(putts_);
    boxRow->addStretch(1);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(boxesLabel);
    boxes->addLayout(boxRow);
    return boxes;
}

// "Avg. Score", "Avg. Putts" and "Games" with their values.
QGridLayout* ScoresHandicapsWindow::BuildAverages()
{
    averageScore_ = ValuePanel(this, u"averageScore"_s);
    averagePutts_ = ValuePanel(this, u"averagePutts"_s);
    games_ = ValuePanel(this, u"games"_s);
    auto* panels = new QGridLayout;
    const QList<std::pair<QString, QLabel*>> labelled{
        {u"Avg. Score"_s, averageScore_}, {u"Avg. Putts"_s, averagePutts_}, {u"Games"_s, games_}};
    for (int i = 0; i < labelled.size(); ++i) {
        auto* label = new QLabel(labelled[i].first, this);
        panels->addWidget(label, i, 0);
        panels->addWidget(labelled[i].second, i, 1);
    }
    return panels;
}

QGridLayout* ScoresHandicapsWindow::BuildButtons()
{
    edit_ = CommandButton(this, u"&Edit"_s, u"editButton"_s, 975, 495);
    sort_ = CommandButton(this, u"&Sort"_s, u"sortButton"_s, 975, 495);
    print_ = CommandButton(this, u"&Print"_s, u"printButton"_s, 975, 495);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 975, 495);
    connect(edit_, &QPushButton::clicked, this, &ScoresHandicapsWindow::EditGame);
    connect(sort_, &QPushButton::clicked, this, &ScoresHandicapsWindow::SortGames);
    connect(print_, &QPushButton::clicked, this, &ScoresHandicapsWindow::PrintReport);
    preview_ = CommandButton(this, u"Pre&view"_s, u"previewButton"_s, 975, 495);
    save_ = CommandButton(this, u"Save &As..."_s, u"saveButton"_s, 975, 495);
    // Savable() is called at the click, not when the button is built, so the report is named after
    // the player on display at that moment.
    connect(preview_, &QPushButton::clicked, this, [this] { PreviewReport(this, Savable()); });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (const QString path = SaveReportAs(this, Savable()); !path.isEmpty()) {
            tipLine_->setText(SavedReportTip(path));
        }
    });
    // Exit takes the same way out as Esc, so the tip line is stopped in both cases.
    connect(exit_, &QPushButton::clicked, this, &ScoresHandicapsWindow::reject);
    auto* buttons = new QGridLayout;
    buttons->addWidget(edit_, 0, 0);
    buttons->addWidget(sort_, 0, 1);
    buttons->addWidget(print_, 1, 0);
    buttons->addWidget(preview_, 1, 1);
    buttons->addWidget(save_, 2, 0);
    buttons->addWidget(exit_, 2, 1);
    return buttons;
}

void ScoresHandicapsWindow::AddTips()
{
    tipLine_->AddTip(playerList_, u"  Player Listing. Click to display scores"_s);
    tipLine_->AddTip(grid_, u"  Player differentials, etc. Click on row to edit"_s);
    tipLine_->AddTip(score_, u"  Displays score and putts for editing. Clears if score is 0 "_s);
    tipLine_->AddTip(putts_, u"  Displays score and putts for editing. Clears if score is 0 "_s);
    tipLine_->AddTip(edit_, u"  Saves changes entered in the above text boxes "_s);
    tipLine_->AddTip(sort_, u"  Sorts differentials from low to high  "_s);
    tipLine_->AddTip(print_, u"  Prints all handicap indexes for the selected player "_s);
}

// If the names cannot be read, the list stays empty and no message is shown.
void ScoresHandicapsWindow::FillPlayerList()
{
    playerList_->clear();
    auto names = ReadPlayerNames(OpenCompetitionFile(folder_, state_.compFileName));
    if (!names) {
        return;
    }
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(names->size()));
    for (const auto& line : RosterList(names.value())) {
        // The line carries the record number as well as the name, because PlayerChosen gets the
        // number back from the text. Any change to the line's form must suit PlayerNumberFromLine
        // too.
        lines << FromRecordText(PlayerListLine(line.name, line.number));
    }
    playerList_->addItems(lines);
    // No player is on display until one is chosen.
    playerList_->setCurrentIndex(-1);
    findBox_->Refresh();
}

// The position in the list is not used as the record number; that is parsed from the line. A line
// that yields no number of 1 or more leaves the present player on display.
void ScoresHandicapsWindow::PlayerChosen(int index)
{
    if (index < 0) {
        return;
    }
    const int number = PlayerNumberFromLine(ToRecordText(playerList_->itemText(index)));
    if (number < 1) {
        return;
    }
    player_ = number;
    // The row picked for the previous player must not carry over: with 0 here, Edit only beeps
    // until a game of the new player is clicked.
    selectedRow_ = 0;
    score_->clear();
    putts_->clear();
    ShowGames(false);
}

// Reads the record afresh on each call, which is how a game just saved by EditGame reaches the
// grid. If the read fails, the view, the shared state and sorted_ all keep their earlier values.
void ScoresHandicapsWindow::ShowGames(bool sorted)
{
    auto player = OpenCompetitionFile(folder_, state_.compFileName).Read(player_);
    if (!player) {
        return;
    }
    state_.playerRec = player.value();
    state_.currentPlayer = player_;
    sorted_ = sorted;
    view_ = sorted ? SortedHistoryRows(*player) : HistoryRows(*player);
    // The marks go onto the rows of view_, so they are set after it is built, and again each time
    // since a new view replaces the old one.
    MarkCountingGames(view_, MarkedGames(*player, state_.settingsRec.usgaRules));
    ShowRows();
}

void ScoresHandicapsWindow::ShowRows()
{
    for (int row = 0; row < kHistoryGames; ++row) {
        const auto& shown = view_.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < kColumns; ++column) {
            grid_->item(row, column)->setText(FromRecordText(shown.cells[static_cast<std::size_t>(column)]));
        }
        // A differential that makes the index is marked, as on the printed report.
        if (shown.counts) {
            // A differential shown as 12.3 becomes 12.3*. The star exists only in the grid's text,
            // not in view_, and the score and putts cells that RowClicked copies are free of it.
            grid_->item(row, 1)->setText(grid_->item(row, 1)->text() + u'*');
        }
    }
    averageScore_->setText(Average(view_.averageScore));
    averagePutts_->setText(Average(view_.averagePutts));
    games_->setText(QString::number(view_.gamesPlayed));
}

void ScoresHandicapsWindow::RowClicked(int row)
{
    // Stored from 1 so that 0 can mean no row: a click on the top row gives 1, and EditGame
    // subtracts 1 again to index view_.rows.
    selectedRow_ = row + 1;
    score_->setText(grid_->item(row, 2)->text());
    putts_->setText(grid_->item(row, 3)->text());
}

void ScoresHandicapsWindow::EditGame()
{
    if (selectedRow_ == 0 || player_ == 0) {
        Beep();
        return;
    }
    // The row names the game it shows, so an edit after "&Sort" changes that game and no other.
    const HistoryRow row = view_.rows[static_cast<std::size_t>(selectedRow_ - 1)];
    // The quorvel:: prefix is needed, since the member function of the same name would otherwise
    // hide the free one. The row passed is a copy, so it outlasts the new view_ that ShowGames
    // builds below.
    auto edited = quorvel::EditGame(folder_, state_.compFileName, player_, row, ToRecordText(score_->text()),
                                    ToRecordText(putts_->text()), state_.courseRec, state_.settingsRec);
    // On failure the grid, the boxes and the picked row are left as they were, so the entry can be
    // corrected and Edit pressed again.
    if (!edited) {
        if (edited.error().reason == Reason::NoGameOnRow) {
            Beep();
        } else {
            Inform(this, FromRecordText(edited.error().message), kAttention);
        }
        return;
    }
    // An empty score box, blanks included, is taken as a removed game: afterwards the boxes are
    // cleared and no row stays picked.
    const bool removed = score_->text().trimmed().isEmpty();
    // The grid is drawn again, so that every row goes on naming the game it shows.
    ShowGames(sorted_);
    selectedRow_ = 0;
    grid_->clearSelection();
    if (removed) {
        score_->clear();
        putts_->clear();
        return;
    }
    // In sorted order a new score can move the game, so it is looked up by its slot and not by its
    // old row. A game edited on row 3 and now found at i = 6 makes selectedRow_ 7. selectRow does
    // not send cellClicked, so the boxes keep what was typed.
    for (int i = 0; i < kHistoryGames; ++i) {
        if (view_.rows[static_cast<std::size_t>(i)].slot == row.slot) {
            selectedRow_ = i + 1;
            grid_->selectRow(i);
        }
    }
}

// Sorting moves games to other rows, so the picked row is dropped first and one must be clicked
// again before an edit. The order lasts through edits, as EditGame passes sorted_ on, until a
// player is chosen.
void ScoresHandicapsWindow::SortGames()
{
    if (player_ == 0) {
        return;
    }
    selectedRow_ = 0;
    grid_->clearSelection();
    ShowGames(true);
}

// A player_ outside the file's records, such as 0 before the first choice, is not an error: the
// result is true and shown stays empty. Callers must therefore test both the result and shown.
bool ScoresHandicapsWindow::ReadShownPlayer(std::optional<PlayerRecord>& shown)
{
    const auto file = OpenCompetitionFile(folder_, state_.compFileName);
    if (player_ >= 1 && player_ <= file.Count()) {
        auto read = file.Read(player_);
        if (!read) {
            Inform(this, FromRecordText(read.error().message), kAttention);
            return false;
        }
        shown = std::move(read.value());
    }
    return true;
}

void ScoresHandicapsWindow::PrintReport()
{
    std::optional<PlayerRecord> shown;
    // The record is read while the window is still visible, so a read error is reported over it
    // and nothing has to be brought back.
    if (!ReadShownPlayer(shown)) {
        return;
    }
    // Out of sight while the report prints (QDialog's own hide would end the window's modal loop);
    // whatever happens to the run, the window comes back.
    QWidget::setVisible(false);
    HandicapReportEnd end = HandicapReportEnd::Cancelled;
    {
        BusyPointer busy;
        // This window is hidden by now, so its parent is handed to the printer instead. The block
        // ends the busy pointer before the window is shown again and before any beep.
        QtPrinter printer(parentWidget());
        end = PrintHandicapReport(shown ? &*shown : nullptr, printer, today_, state_.settingsRec.usgaRules);
    }
    show();
    raise();
    activateWindow();
    if (end == HandicapReportEnd::Beep) {
        Beep();
    }
}

// The file name and title are fixed by player_ at the call, so player 7 gives "handicap-report-7",
// but the record is read only when print runs. The callback holds this window's pointer and must
// not be run after the window is gone.
SavableReport ScoresHandicapsWindow::Savable()
{
    SavableReport report{state_.compFileName,
                         "handicap-report-" + std::to_string(player_),
                         today_,
                         HandicapReportTitle(state_.compFileName, player_),
                         {},
                         {}};
    report.print = [this](Printer& printer) {
        std::optional<PlayerRecord> shown;
        if (!ReadShownPlayer(shown)) {
            return false;
        }
        const auto end =
            PrintHandicapReport(shown ? &*shown : nullptr, printer, today_, state_.settingsRec.usgaRules);
        if (end == HandicapReportEnd::Beep) {
            Beep();
        }
        // Only a report that was printed counts as success; a cancelled run and one that ended in
        // a beep both give false.
        return end == HandicapReportEnd::Printed;
    };
    return report;
}

void ScoresHandicapsWindow::reject()
{
    // Stopped before the base class closes the dialog, as the counterpart of Start in the
    // constructor.
    tipLine_->Stop();
    QDialog::reject();
}

}  // namespace quorvel::gui
