/*
 * Builds the score-entry window and carries a round from the player list through the grid into the
 * competition file. Highlighting a player leads through PlayerHighlighted to SelectPlayer, which
 * reads the record into state_ and fills the panels and the grid; SaveScore stores the grid's
 * values and then leaves no player selected. Apart from help, a command that runs another window
 * does so modally and then calls Activate, which rereads settings and course and refills the list.
 * In state_, currentPlayer is 0 while nobody is selected. Closing by menu or title bar meets in
 * ExitProgram, and exiting_ records that the question about an unsaved round is settled.
 */
#include "gui/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/common/rounding.h"
#include "core/data/competition_file.h"
#include "core/entry/player_list.h"
#include "core/entry/save_score.h"
#include "core/reports/program_title.h"
#include "core/rules/whs_rules.h"
#include "gui/app/about_window.h"
#include "gui/app/help_key.h"
#include "gui/app/help_window.h"
#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/disk_warnings_watch.h"
#include "gui/common/display_panel.h"
#include "gui/common/icons.h"
#include "gui/common/list_highlight.h"
#include "gui/common/message_box.h"
#include "gui/common/player_find_box.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/twips.h"
#include "gui/competitions/selection_window.h"
#include "gui/data/backup_window.h"
#include "gui/data/competition_file_window.h"
#include "gui/entry/score_grid_widget.h"
#include "gui/players/player_roster_window.h"
#include "gui/players/scores_handicaps_window.h"
#include "gui/season/chart_window.h"
#include "gui/season/clear_update_window.h"
#include "gui/setup/course_settings_window.h"
#include "gui/setup/settings_window.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// The height asked for in twips is only a lower limit: the panel is at least 6 pixels taller than
// its font. If the twips come to 17 pixels and the font is 16 high, the minimum becomes 22. The
// width is left as given, since expandedTo gets 0 for it.
QLabel* MakePanel(QWidget* parent, const QString& name, int widthTwips, int heightTwips)
{
    QLabel* panel = DisplayPanel(parent, name);
    panel->setMinimumSize(
        Twips(parent, widthTwips, heightTwips).expandedTo({0, panel->fontMetrics().height() + 6}));
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return panel;
}

CalendarDate SystemToday()
{
    const QDate today = QDate::currentDate();
    return CalendarDate{today.year(), today.month(), today.day()};
}

}  // namespace

// The order of the building steps matters, because later ones use widgets made by earlier ones:
// the find box needs the player list, the bottom row needs the grid, and the tips need all of
// them. today_ is read from the system clock once, here, and keeps that date until SetToday
// changes it.
MainWindow::MainWindow(DataFolder folder, std::optional<FolderLock> lock, const OpenedDataFiles& opened,
                       QWidget* parent)
    : QMainWindow(parent), folder_(std::move(folder)), lock_(std::move(lock)), today_(SystemToday())
{
    setObjectName(u"mainWindow"_s);
    // The window deletes itself when its close is accepted, so it has to be created with new and
    // no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Score Entry"_s);
    setWindowIcon(ProgramIcon(u"logo"_s));
    state_.settingsRec = opened.settings;
    state_.courseCount = opened.courseCount;
    // No pointer is kept: the watch is a child of the window and goes with it.
    new DiskWarningsWatch(this);

    BuildMenus();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* body = new QWidget(central);
    auto* layout = new QGridLayout(body);
    layout->setHorizontalSpacing(Twips(this, 225));

    BuildPlayerList(body);

    // Made before the bottom row, which hands the Save button to the grid, and before the layout
    // asks for statsFrame().
    grid_ = new ScoreGridWidget(state_, body);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildToolbar());
    right->addSpacing(Twips(this, 105));
    right->addWidget(BuildPanels());
    right->addStretch();
    findBox_ = new PlayerFindBox(playerList_, u"playerFindBox"_s, body);
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(Twips(this, 60));
    listColumn->addWidget(findBox_);
    listColumn->addWidget(playerList_, 1);
    // The list column spans rows 0 and 1, beside the toolbar and panels in row 0 and the
    // statistics frame in row 1. The score grid and the bottom row then take both columns in rows
    // 2 and 3.
    layout->addLayout(listColumn, 0, 0, 2, 1);
    layout->addLayout(right, 0, 1);
    layout->addWidget(grid_->statsFrame(), 1, 1, Qt::AlignRight);
    layout->addWidget(grid_, 2, 0, 1, 2);

    QHBoxLayout* bottom = BuildBottomRow(body);
    layout->addLayout(bottom, 3, 0, 1, 2);

    tipLine_ = new TipLine(central);
    outer->addWidget(body);
    outer->addWidget(tipLine_);
    setCentralWidget(central);
    // Needs the tip line and all the widgets that have a tip, so it can't move up.
    BuildTips();

    SetTypingOrder();
    helpKey_ = new HelpKey(this);

    // Comes after the layout is complete, as the fixed size has to take in all the widgets.
    FixSizeAndCentre(this);
    tipLine_->Start(state_.settingsRec.TipsShown());
}

// The competition's players; the highlighted one is the player whose round is typed.
void MainWindow::BuildPlayerList(QWidget* body)
{
    playerList_ = new QListWidget(body);
    playerList_->setObjectName(u"playerList"_s);
    playerList_->setFont(ReportFont(playerList_));
    // The record number at the end of each line stays scrolled out of view.
    playerList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With elision on, Qt would shorten a long line to the visible width and end it in an
    // ellipsis; here the text simply runs on past the edge.
    playerList_->setTextElideMode(Qt::ElideNone);
    playerList_->setMinimumSize(Twips(this, 3495, 1860));
    // A click, the arrow and page keys, Home, End and a typed first letter all move the highlight, and
    // the highlighted player is the one loaded.
    highlight_ = new ListHighlight(playerList_, [this](QListWidgetItem* current, QListWidgetItem* previous) {
        PlayerHighlighted(current, previous);
    });
}

// The logo and the competition's title panel, then "Sa&ve" and "&Clear".
QHBoxLayout* MainWindow::BuildBottomRow(QWidget* body)
{
    logo_ = new QLabel(body);
    logo_->setObjectName(u"logo"_s);
    const int logoSide = Twips(this, 540);
    logo_->setPixmap(ProgramIcon(u"logo"_s).pixmap(logoSide, logoSide));
    titlePanel_ = MakePanel(body, u"titlePanel"_s, 3855, 375);
    titlePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    titlePanel_->setAlignment(Qt::AlignCenter);
    QFont titleFont = titlePanel_->font();
    titleFont.setBold(true);
    titlePanel_->setFont(titleFont);

    saveButton_ = new QPushButton(u"Sa&ve"_s, body);
    saveButton_->setObjectName(u"saveButton"_s);
    // Alt+C opens the Competition menu, so the button answers to Alt+L.
    clearButton_ = new QPushButton(u"C&lear"_s, body);
    clearButton_->setObjectName(u"clearButton"_s);
    for (auto* button : {saveButton_, clearButton_}) {
        button->setMinimumSize(Twips(this, 1095, 615));
    }
    connect(saveButton_, &QPushButton::clicked, this, &MainWindow::SaveScore);
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::ClearScore);
    // The grid gets the button as well, so it must exist before this method is called.
    grid_->SetSaveButton(saveButton_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(logo_);
    bottom->addWidget(titlePanel_, 0, Qt::AlignVCenter);
    bottom->addStretch();
    bottom->addWidget(saveButton_);
    bottom->addSpacing(Twips(this, 225));
    bottom->addWidget(clearButton_);
    return bottom;
}

// Tab order: the list, then the round as it is typed, then the two buttons.
void MainWindow::SetTypingOrder()
{
    setTabOrder(playerList_, grid_->holeBox(0));
    setTabOrder(grid_->lastEntryBox(), saveButton_);
    setTabOrder(saveButton_, clearButton_);
}

MainWindow::~MainWindow() = default;

HelpWindow* MainWindow::helpWindow() const
{
    return helpKey_->helpWindow();
}

// The two lambdas share `current`: menu() sets it and add() puts its action into it, so a menu()
// call has to come before the add() calls that belong to it. Captions carry the Alt keys, and
// object names give each action a fixed handle apart from its caption.
void MainWindow::BuildMenus()
{
    QMenu* current = nullptr;
    const auto add = [this, &current](const QString& caption, const QString& name, auto slot) {
        QAction* action = current->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto menu = [this, &current](const QString& caption, const QString& name) {
        current = menuBar()->addMenu(caption);
        current->setObjectName(name);
    };

    menu(u"&Competition"_s, u"competitionMenu"_s);
    add(u"&Select File"_s, u"selectFileAction"_s, &MainWindow::SelectCompetitionFile);
    add(u"Clear &All Scores"_s, u"clearAllScoresAction"_s, &MainWindow::OpenClearUpdate);
    add(u"&Display/Print Sorted Scores"_s, u"sortedScoresAction"_s, &MainWindow::OpenSortSelection);

    menu(u"&Players"_s, u"playersMenu"_s);
    add(u"&Add/Edit Players"_s, u"addEditPlayersAction"_s, &MainWindow::OpenPlayerEditor);
    add(u"Display &Statistics Chart"_s, u"statisticsChartAction"_s, &MainWindow::OpenStatisticsChart);
    // The one menu action kept in a member, because RefreshPanels enables or disables it by the
    // handicap setting.
    scoresAndHandicaps_ = add(u"&Display/Print Scores, Handicaps"_s, u"scoresHandicapsAction"_s,
                              &MainWindow::OpenScoresAndHandicaps);

    menu(u"&Setup"_s, u"setupMenu"_s);
    add(u"&Default Settings"_s, u"defaultSettingsAction"_s, &MainWindow::OpenSettings);
    add(u"&Course Settings"_s, u"courseSettingsAction"_s, &MainWindow::OpenCourseSettings);
    add(u"&About"_s, u"aboutAction"_s, &MainWindow::OpenAbout);

    menu(u"&Backup"_s, u"backupMenu"_s);
    add(u"&Save Files"_s, u"saveFilesAction"_s, [this] { OpenBackup(BackupMode::Save); });
    add(u"&Restore Files"_s, u"restoreFilesAction"_s, [this] { OpenBackup(BackupMode::Restore); });

    // "&Help" and "E&xit" are commands on the menu bar itself.
    QAction* help = menuBar()->addAction(u"&Help"_s);
    help->setObjectName(u"helpAction"_s);
    connect(help, &QAction::triggered, this, &MainWindow::OpenHelpContents);
    QAction* exit = menuBar()->addAction(u"E&xit"_s);
    exit->setObjectName(u"exitAction"_s);
    connect(exit, &QAction::triggered, this, &MainWindow::ExitProgram);
}

// The buttons run the same methods as the menu items they stand for. They are made in a loop and
// kept in toolbar_ in table order, and both the connections below and BuildTips pick them by
// index, so a button inserted or moved in the table means renumbering in both places.
QWidget* MainWindow::BuildToolbar()
{
    struct Button {
        QString name;
        QString icon;
        QString caption;  // the menu item it stands for, as its accessible name
    };
    const Button buttons[] = {
        {u"selectFileButton"_s, u"open_folder"_s, u"Select File"_s},
        {u"sortedScoresButton"_s, u"sort_print"_s, u"Display/Print Sorted Scores"_s},
        {u"playersButton"_s, u"players"_s, u"Add/Edit Players"_s},
        {u"courseSettingsButton"_s, u"course"_s, u"Course Settings"_s},
        {u"defaultSettingsButton"_s, u"settings"_s, u"Default Settings"_s},
        {u"helpButton"_s, u"help"_s, u"Help"_s},
        {u"saveFilesButton"_s, u"backup"_s, u"Save Files"_s},
    };
    auto* bar = new QWidget(this);
    bar->setObjectName(u"toolbar"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Twips(this, 105));
    const int side = Twips(this, 495);
    for (const auto& button : buttons) {
        auto* tool = new QToolButton(bar);
        tool->setObjectName(button.name);
        tool->setIcon(ProgramIcon(button.icon));
        // The icon takes seven tenths of the button's side: a side of 33 pixels gives an icon of
        // 23.
        tool->setIconSize(QSize(side, side) * 7 / 10);
        tool->setFixedSize(side, side);
        tool->setAccessibleName(button.caption);
        // The explanation of a button appears in the tip line (BuildTips), not in a pop-up.
        tool->setToolTip(QString());
        row->addWidget(tool);
        toolbar_.append(tool);
    }
    row->addStretch();
    connect(toolbar_[0], &QToolButton::clicked, this, &MainWindow::SelectCompetitionFile);
    connect(toolbar_[1], &QToolButton::clicked, this, &MainWindow::OpenSortSelection);
    connect(toolbar_[2], &QToolButton::clicked, this, &MainWindow::OpenPlayerEditor);
    connect(toolbar_[3], &QToolButton::clicked, this, &MainWindow::OpenCourseSettings);
    connect(toolbar_[4], &QToolButton::clicked, this, &MainWindow::OpenSettings);
    connect(toolbar_[5], &QToolButton::clicked, this, &MainWindow::OpenHelpContents);
    connect(toolbar_[6], &QToolButton::clicked, this, [this] { OpenBackup(BackupMode::Save); });
    return bar;
}

// Columns 0 and 1 hold the captions and their panels, and column 2 the playing conditions. Row 2
// puts the name, group and handicap in a layout of their own across the first two columns, so that
// their widths don't depend on the captions above.
QWidget* MainWindow::BuildPanels()
{
    auto* panels = new QWidget(this);
    auto* grid = new QGridLayout(panels);
    grid->setContentsMargins(0, 0, 0, 0);
    fileLabel_ = new QLabel(u"File"_s, panels);
    fileLabel_->setObjectName(u"fileLabel"_s);
    settingLabel_ = new QLabel(u"Setting"_s, panels);
    settingLabel_->setObjectName(u"settingLabel"_s);
    filePanel_ = MakePanel(panels, u"filePanel"_s, 2775, 255);
    settingPanel_ = MakePanel(panels, u"settingPanel"_s, 2775, 255);
    grid->addWidget(fileLabel_, 0, 0);
    grid->addWidget(filePanel_, 0, 1);
    grid->addWidget(settingLabel_, 1, 0);
    grid->addWidget(settingPanel_, 1, 1);
    // The day's playing conditions, shown while they are not 0 under WHS.
    pccLabel_ = new QLabel(panels);
    pccLabel_->setObjectName(u"pccLabel"_s);
    // The width is reserved for a text such as "PCC +3" from the start, so the label has room when
    // RefreshPanels fills it after the window's size has been fixed.
    pccLabel_->setMinimumWidth(pccLabel_->fontMetrics().horizontalAdvance(u"PCC +3"_s) + Twips(this, 120));
    pccLabel_->setAlignment(Qt::AlignCenter);
    grid->addWidget(pccLabel_, 1, 2);
    grid->setColumnMinimumWidth(0, Twips(this, 1200));
    grid->setColumnStretch(1, 1);

    auto* player = new QHBoxLayout;
    namePanel_ = MakePanel(panels, u"playerName"_s, 3015, 255);
    groupPanel_ = MakePanel(panels, u"playerGroup"_s, 375, 255);
    handicapPanel_ = MakePanel(panels, u"playerHandicap"_s, 495, 255);
    groupPanel_->setAlignment(Qt::AlignCenter);
    handicapPanel_->setAlignment(Qt::AlignCenter);
    player->addWidget(namePanel_, 1);
    player->addWidget(groupPanel_);
    player->addWidget(handicapPanel_);
    grid->addLayout(player, 2, 0, 1, 2);
    grid->setRowMinimumHeight(2, Twips(this, 480));
    return panels;
}

// Ties each tip to its widget. The toolbar_ indices are those of the table in BuildToolbar: 0 is
// Select File, 1 the sorted scores, 6 the backup.
void MainWindow::BuildTips()
{
    tipLine_->AddTip(playerList_, u" Player listing. Click Name to select"_s);
    tipLine_->AddTip(filePanel_,
                     u" Diplays current competition file. Click open folder icon for new selection"_s);
    tipLine_->AddTip(settingPanel_, u" Displays course setting for pars,handicap holes and ratings"_s);
    tipLine_->AddTip(pccLabel_,
                     u" Playing conditions of the day (PCC): every WHS differential saved takes them"_s);
    for (auto* panel : {namePanel_, groupPanel_, handicapPanel_}) {
        tipLine_->AddTip(panel, u" Displays selected player, foursome and handicap."_s);
    }
    grid_->AddTips(*tipLine_);
    tipLine_->AddTip(
        clearButton_,
        u" Clears the current player's score entry. This does not delete the handicap differential"_s);
    tipLine_->AddTip(saveButton_, u" Saves the player's score and clears entries for next player"_s);
    tipLine_->AddTip(toolbar_[1],
                     u" Select competition sort method and display or print competition results"_s);
    tipLine_->AddTip(toolbar_[0], u" Displays competition file selection form"_s);
    tipLine_->AddTip(toolbar_[3],
                     u" Edit/add course ratings. Editing may affect net scores on new entries"_s);
    tipLine_->AddTip(toolbar_[4], u" Change competition default settings"_s);
    tipLine_->AddTip(toolbar_[2], u" Add/edit players, handicaps and groupings  "_s);
    tipLine_->AddTip(toolbar_[5], u" Display help screen"_s);
    tipLine_->AddTip(toolbar_[6], u" Backup files to selected disk. Save frequently!"_s);
}

// Activate calls show() too, but only after it has refreshed the panels; showing the window first
// puts it on screen before those files are read.
void MainWindow::Open()
{
    show();
    Activate();
}

// Brings the settings, the course record and the panels in line with the files on disk. It neither
// touches the player list nor the selected player; Activate does that around it.
void MainWindow::RefreshPanels()
{
    // Reports, the season update and the settings window write the settings file: keep the copy current.
    if (auto settings = ReadSettings(folder_); settings) {
        // When the settings can't be read, the copy already in state_ stays in use and no message
        // is shown.
        state_.settingsRec = settings.value();
    }
    filePanel_->setText(FirstCapital(FileNameText(state_.compFileName)));
    titlePanel_->setText(QString::fromStdString(ProgramTitle()));
    scoresAndHandicaps_->setEnabled(state_.settingsRec.HandicapsCalculated());
    QString courseName;
    // Without a setting the competition has no pars, ranks or slope to score against.
    state_.courseRec = CourseRecord{};
    // Number 0 means that no course is attached: the blank record stays, the panel is empty and
    // there is no message. A number above 0 whose record can't be read ends in the same blank
    // state, but with the error shown.
    if (state_.compCourseNo > 0) {
        if (auto course = OpenCourseFile(folder_).Read(state_.compCourseNo); course) {
            state_.courseRec = course.value();
            courseName = FromRecordText(state_.courseRec.courseName).trimmed();
        } else {
            ShowError(course.error());
        }
    }
    settingPanel_->setText(FirstCapital(courseName));
    pccLabel_->setText(QString::fromStdString(DayPccText(state_.settingsRec)));
    grid_->SetStatsVisible(state_.settingsRec.StatsAllowed());
}

// Leaves the window with fresh panels, a refilled list, no selected player and an empty grid. A
// command that needs the selected player has to use it before calling this.
void MainWindow::Activate()
{
    RefreshPanels();
    EraseCurrentRound(state_.playerRec);
    grid_->ClearRound();
    ClearPlayerPanels();
    show();
    // Lets the window paint itself before the list is read, so that the user doesn't look at a
    // half-drawn window meanwhile.
    QApplication::processEvents();
    playerList_->setFocus();
    {
        BusyPointer busy;
        FillPlayerList();
    }
    // Done last, so that emptying the grid and refilling the list can't leave the empty round
    // marked as unsaved.
    grid_->SetDirty(false);
}

void MainWindow::ClearPlayerPanels()
{
    namePanel_->clear();
    groupPanel_->clear();
    handicapPanel_->clear();
}

// Rebuilds the list from the competition file and drops the selection. With no file name or no
// players the list stays empty and no error is shown; a file that has players but can't be read
// gives a message.
void MainWindow::FillPlayerList()
{
    // The highlight is dropped first, because clear() deletes the items and a highlighted one
    // would no longer exist.
    highlight_->Set(nullptr);
    playerList_->clear();
    state_.currentPlayer = 0;  // no player is selected until one is clicked
    if (state_.compFileName.empty()) {
        state_.playerCount = 0;
        return;
    }
    const auto file = OpenCompetitionFile(folder_, state_.compFileName);
    state_.playerCount = file.Count();
    if (state_.playerCount == 0) {
        return;
    }
    // The qualified name is needed: inside this class a plain FillPlayerList would mean this
    // method. The lines go in with their record numbers, which SelectPlayer later reads back from
    // the item's text.
    if (auto lines = quorvel::FillPlayerList(file); lines) {
        QStringList items;
        items.reserve(static_cast<qsizetype>(lines->size()));
        for (const auto& line : lines.value()) {
            items << FromRecordText(line);
        }
        playerList_->addItems(items);
    } else {
        ShowError(lines.error());
    }
    findBox_->Refresh();
}

// Runs when the user moves the highlight. `previous` is the item to return to when the unsaved
// round has to stay; otherwise `current` is loaded.
void MainWindow::PlayerHighlighted(QListWidgetItem* current, QListWidgetItem* previous)
{
    // An unsaved entry that is not saved keeps its player, and the highlight goes back to him.
    if (KeepUnsavedEntry()) {
        highlight_->Set(previous);
        return;
    }
    // If KeepUnsavedEntry has just saved a round, SaveScore has also cleared the highlight and the
    // selection, so the new player is loaded only now and SelectPlayer sets the highlight again.
    SelectPlayer(current);
    // Moving through the list by keys, or to a player found by the find box, goes on from the list; a
    // click goes to hole 1.
    if (highlight_->byKey() || findBox_->hasFocus()) {
        playerList_->setFocus();
    }
}

// Clears the old player completely before reading the new one. currentPlayer stays 0 until the
// read has succeeded, so after a null item or a failed read the panels are empty and the last
// player's number can't be used for a save.
void MainWindow::SelectPlayer(QListWidgetItem* item)
{
    grid_->ClearRound();
    ClearPlayerPanels();
    ClearPlayerRecord(state_.playerRec);
    state_.currentPlayer = 0;
    if (item == nullptr) {
        return;
    }
    highlight_->Set(item);
    item->setSelected(true);
    // The player is found by the record number held in the line, not by the row, so the order of
    // the list need not match the order of the records.
    const int number = PlayerNumberFromLine(item->text().toStdString());
    auto player = OpenCompetitionFile(folder_, state_.compFileName).Read(number);
    if (!player) {
        ShowError(player.error());
        return;
    }
    state_.playerRec = player.value();
    state_.currentPlayer = number;
    namePanel_->setText(FromRecordText(state_.playerRec.name).trimmed());
    groupPanel_->setText(QString::number(state_.playerRec.group));
    handicapPanel_->setText(QString::number(state_.playerRec.courseHandicap));
    grid_->ShowRound();
}

// Stores the grid's values for currentPlayer. Only the outcome Saved goes on to empty the grid;
// with an error, nothing to save or an incomplete nine the method returns early, and the typed
// round stays with its player.
void MainWindow::SaveScore()
{
    // A round loaded from the player's record and changed in the grid is a correction of that round.
    const RoundEntry kind = state_.playerRec.grossScore > 0 ? RoundEntry::Correction : RoundEntry::New;
    // Qualified, because the plain name would find this method and not the function that writes
    // the record.
    auto saved = quorvel::SaveScore(folder_, state_.compFileName, state_.currentPlayer, grid_->values(),
                                    state_.settingsRec, state_.courseRec, today_, kind);
    if (!saved) {
        ShowError(saved.error());
        return;
    }
    switch (saved->kind) {
        case SaveOutcome::Kind::NothingToSave:
            return;
        case SaveOutcome::Kind::IncompleteNine:
            Beep();
            // The hole number in the message is also the one passed to FocusHole, so the cursor
            // lands where the score is lacking.
            tipLine_->Say(u" Not saved: hole %1 has no score"_s.arg(saved->emptyHole));
            grid_->FocusHole(saved->emptyHole);
            return;
        case SaveOutcome::Kind::Saved:
            break;
    }
    state_.playerRec = saved->record;
    tipLine_->Say(u" Saved %1: gross %2, net %3"_s.arg(FromRecordText(saved->record.name).trimmed())
                      .arg(RoundHalfEven(saved->record.grossScore))
                      .arg(RoundHalfEven(saved->record.netScore)));
    // Settings and course are read again after the save, so the next round is scored with what is
    // now on disk. Without an attached course (number 0) courseRec is left alone. A failure here
    // is reported, but the round is already stored and the clean-up below still runs.
    if (auto reopened = ReopenFiles(folder_, state_.compCourseNo); reopened) {
        state_.settingsRec = reopened->settings;
        if (state_.compCourseNo > 0) {
            state_.courseRec = reopened->course;
        }
    } else {
        ShowError(reopened.error());
    }
    // The round is stored; the grid is emptied for the next player, and no player is selected.
    EraseCurrentRound(state_.playerRec);
    state_.currentPlayer = 0;
    grid_->ClearRound();
    ClearPlayerPanels();
    highlight_->Set(nullptr);
    playerList_->setFocus();
}

void MainWindow::ShowError(const Error& error)
{
    // The messages name files and folders, which are UTF-8 here.
    Inform(this, QString::fromStdString(error.message), kAttention);
}

// Empties the round on screen and in the stored record, after asking. Unlike SaveScore it leaves
// the player selected, with name, group and handicap still shown, so the round can be typed again
// at once.
void MainWindow::ClearScore()
{
    if (!AskYesNo(this, QString::fromLatin1(kClearScorePrompt), kAttention)) {
        return;
    }
    EraseCurrentRound(state_.playerRec);
    grid_->ClearRound();
    // With no player selected there is no record to write: only the boxes are emptied.
    if (auto cleared = quorvel::ClearScore(folder_, state_.compFileName, state_.currentPlayer); cleared) {
        state_.playerRec = cleared.value();
    } else if (cleared.error().reason != Reason::SelectPlayer) {
        ShowError(cleared.error());
    }
    grid_->SetDirty(false);
}

// Guards the commands that work on a competition. Callers that also need players test this first,
// because HasPlayers opens the file by its name.
bool MainWindow::NeedsCompetition()
{
    if (!state_.competitionLoaded) {
        Inform(this, u"Load a Competition File First!"_s, kAttention);
        return false;
    }
    return true;
}

// Counts the players in the file afresh instead of relying on the number from the last refill. An
// empty competition gives only a beep, without a message.
bool MainWindow::HasPlayers()
{
    state_.playerCount = OpenCompetitionFile(folder_, state_.compFileName).Count();
    if (state_.playerCount == 0) {
        Beep();
        return false;
    }
    return true;
}

// A competition is scored against a course, so with no course on file the window isn't opened.
// courseCount comes from the opening of the data files and is renewed in OpenCourseSettings.
void MainWindow::SelectCompetitionFile()
{
    if (state_.courseCount == 0) {
        Inform(this, u"Enter Course Rating First"_s, kAttention);
        return;
    }
    CompetitionFileWindow window(folder_, state_, this);
    window.exec();
    Activate();
}

void MainWindow::OpenClearUpdate()
{
    if (NeedsCompetition()) {
        ClearUpdateWindow window(folder_, state_, this);
        window.exec();
        Activate();
    }
}

void MainWindow::OpenSortSelection()
{
    if (NeedsCompetition() && HasPlayers()) {
        SelectionWindow window(folder_, state_, today_, this);
        window.exec();
        Activate();
    }
}

void MainWindow::OpenScoresAndHandicaps()
{
    if (NeedsCompetition() && HasPlayers()) {
        ScoresHandicapsWindow window(folder_, state_, today_, this);
        window.exec();
        Activate();
    }
}

void MainWindow::OpenPlayerEditor()
{
    if (!NeedsCompetition()) {
        return;
    }
    // The busy pointer covers only the construction of the window: it ends when the lambda
    // returns, before exec() waits for the user.
    auto window = [this] {
        BusyPointer busy;
        return std::make_unique<PlayerRosterWindow>(folder_, state_, today_, this);
    }();
    window->exec();
    Activate();
}

void MainWindow::OpenStatisticsChart()
{
    // The name panel tells whether a player is selected: SelectPlayer fills it only after a
    // successful read, and ClearPlayerPanels empties it whenever the selection is dropped.
    if (namePanel_->text().trimmed().isEmpty()) {
        Inform(this, u"Select a Player"_s, kAttention);
        return;
    }
    state_.playerCount = OpenCompetitionFile(folder_, state_.compFileName).Count();
    if (state_.playerCount > 0) {
        // The chart shows the selected player as stored now.
        const auto file = OpenCompetitionFile(folder_, state_.compFileName);
        if (auto player = file.Read(state_.currentPlayer); player) {
            state_.playerRec = player.value();
        } else {
            ShowError(player.error());
            return;
        }
        ChartWindow window(state_.playerRec, this);
        window.exec();
        Activate();
    }
}

void MainWindow::OpenSettings()
{
    SettingsWindow window(folder_, state_, this);
    window.exec();
    // The tips and the statistics boxes follow the settings just saved.
    tipLine_->Stop();
    tipLine_->Start(state_.settingsRec.TipsShown());
    Activate();
}

void MainWindow::OpenCourseSettings()
{
    std::unique_ptr<CourseSettingsWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<CourseSettingsWindow>(folder_, state_, this);
    }
    // The number is kept from before the window runs, to tell a deleted course from one that was
    // never attached. Going from 3 to 0 brings the message below; 0 before and after doesn't.
    const int courseNo = state_.compCourseNo;
    window->exec();
    // Courses may have been added or deleted, and SelectCompetitionFile refuses to open while this
    // count is 0.
    state_.courseCount = OpenCourseFile(folder_).Count();
    // The window is destroyed before the main window refreshes itself.
    window.reset();
    Activate();
    if (courseNo > 0 && state_.compCourseNo == 0) {
        Inform(this, u"The competition's course setting was deleted. Attach another in Select File."_s,
               kAttention);
    }
}

void MainWindow::OpenBackup(BackupMode mode)
{
    // Set before the window is made, which takes its mode from the shared state and not from an
    // argument.
    state_.backupMode = mode;
    BackupWindow window(folder_, state_, this);
    window.exec();
    Activate();
}

void MainWindow::OpenAbout()
{
    AboutWindow about(this);
    about.exec();
    Activate();
}

// Help doesn't block this window, so no Activate follows and a round being typed stays in the
// grid.
void MainWindow::OpenHelpContents()
{
    helpKey_->ShowContents();
}

// Answers whether the highlight must stay with the present player. A clean grid gives false
// without a question; a No gives true, so the round stays; after a Yes it depends on whether the
// save left the grid dirty.
bool MainWindow::KeepUnsavedEntry()
{
    if (!grid_->dirty()) {
        return false;
    }
    if (AskYesNo(this, u"Save Before Clearing?)"_s, kAttention)) {
        SaveScore();
        // A refused save (a nine without a score) leaves the entry, and its player, in place.
        return grid_->dirty();
    }
    return true;
}

// Yes and No both go on to close the window; only Cancel returns with exiting_ still false, which
// is how closeEvent recognises it.
void MainWindow::ExitProgram()
{
    if (exiting_) {
        return;
    }
    if (grid_->dirty()) {
        switch (ShowMessage(this, u"Save Before Exiting Program?"_s, kAttention, MessageIcon::Question,
                            MessageButtons::YesNoCancel)) {
            case MessageAnswer::Cancel:
                return;
            case MessageAnswer::Yes:
                SaveScore();
                break;
            default:
                break;
        }
    }
    // Must be set before close(), because closeEvent would otherwise come back here and put the
    // question again.
    exiting_ = true;
    // Whatever the save came to, the program ends.
    helpKey_->CloseHelp();
    close();
}

// A close from the title bar arrives with exiting_ false and is sent through ExitProgram, so the
// unsaved round is asked about there too. A close that ExitProgram started has the flag set and is
// accepted directly.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!exiting_) {
        ExitProgram();
        if (!exiting_) {  // Cancel: the program goes on
            event->ignore();
            return;
        }
    }
    tipLine_->Stop();
    event->accept();
}

}  // namespace quorvel::gui
