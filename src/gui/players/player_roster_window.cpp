/*
 * Lets the user pick, add, edit and delete the players of the open competition file and open the
 * handicap list. FillList reads the names and keeps the record number of each line in
 * listedNumbers_; PlayerClicked uses it to read a record into the shared state and the boxes. Add
 * and Edit meet in SaveEntry, which writes the boxes to the file and fills the list again.
 * selected_ holds the record number of the picked player, 0 for none, and Edit and Delete work on
 * it. The file is opened anew from state_.compFileName for each operation.
 */
#include "gui/players/player_roster_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/competition_file.h"
#include "core/entry/player_list.h"
#include "core/entry/save_score.h"
#include "core/players/handicap_list.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/entry_box.h"
#include "gui/common/list_highlight.h"
#include "gui/common/message_box.h"
#include "gui/common/player_find_box.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"
#include "gui/reports/display_window.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Add and Edit look at the name box only when it sorts at or after "1".
bool NameTyped(const QLineEdit* box)
{
    // Compares character codes, not numbers: an empty box and "0ABC" sort before "1" and fail,
    // while "SMITH" passes because letters follow digits. Blanks are trimmed first, since a
    // leading blank would sort before "1" as well.
    return box->text().trimmed() >= u"1"_s;
}

}  // namespace

PlayerRosterWindow::PlayerRosterWindow(const DataFolder& folder, SharedState& state,
                                       const CalendarDate& today, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state), today_(today)
{
    setObjectName(u"playerRosterWindow"_s);
    setWindowTitle(u"Add/Edit Player"_s);

    // PlayerFindBox is handed playerList_, so the list is made first; AddTips needs the controls
    // it names, so it runs after the builders.
    BuildPlayerList();
    QGridLayout* entry = BuildEntryBoxes();
    QHBoxLayout* buttons = BuildButtons();
    QHBoxLayout* listRow = BuildHandicapListRow();

    auto* right = new QVBoxLayout;
    right->addLayout(entry, 1);
    right->addLayout(listRow);
    right->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->setSpacing(Twips(this, 240));
    findBox_ = new PlayerFindBox(playerList_, u"playerFindBox"_s, this);
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(Twips(this, 60));
    listColumn->addWidget(findBox_);
    listColumn->addWidget(playerList_, 1);
    body->addLayout(listColumn);
    body->addLayout(right);
    body->setContentsMargins(TwipsMargins(this, 240, 120));

    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);
    AddTips();

    // FillList ends with findBox_->Refresh, so it can run only once findBox_ exists.
    FillList();
    FixSizeAndCentre(this);
    tipLine_->Start(state_.settingsRec.TipsShown());
    name_->setFocus();
}

void PlayerRosterWindow::BuildPlayerList()
{
    playerList_ = new QListWidget(this);
    playerList_->setObjectName(u"playerList"_s);
    playerList_->setFont(ReportFont(this));
    playerList_->setMinimumSize(Twips(this, 3015, 2955));
    // A click and the list's keys show the highlighted player in the boxes; a click on the highlighted
    // one shows him again.
    new ListHighlight(playerList_,
                      [this](QListWidgetItem* current, QListWidgetItem*) { PlayerClicked(current); });
    connect(playerList_, &QListWidget::itemClicked, this, &PlayerRosterWindow::PlayerClicked);
}

// "&Name of Player" above "&HcIndex", "&Group" and "In Pla&y".
QGridLayout* PlayerRosterWindow::BuildEntryBoxes()
{
    name_ = EntryBox(this, u"nameBox"_s, 27, KeyMode::UpperCase);
    name_->setMinimumWidth(Twips(this, 3015));
    auto* nameLabel = new QLabel(u"&Name of Player"_s, this);
    nameLabel->setBuddy(name_);

    index_ = EntryBox(this, u"indexBox"_s, 5, KeyMode::Decimal);
    index_->setMaximumWidth(Twips(this, 1095));
    auto* indexLabel = new QLabel(u"&HcIndex"_s, this);
    indexLabel->setBuddy(index_);

    group_ = new QComboBox(this);
    group_->setObjectName(u"groupList"_s);
    UniformRows(group_);
    const int groups = GroupLimit(state_.settingsRec.RosterLimit());
    QStringList groupLines;
    for (int group = 1; group <= groups; ++group) {
        groupLines << u" %1"_s.arg(group);
    }
    group_->addItems(groupLines);
    // As wide as the longest number, without measuring thousands of lines.
    group_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // constLast needs a list with at least one line, so GroupLimit has to give 1 or more. With 36
    // groups the last line is " 36" and the width is set for 3 characters.
    group_->setMinimumContentsLength(static_cast<int>(groupLines.constLast().size()));
    auto* groupLabel = new QLabel(u"&Group"_s, this);
    groupLabel->setBuddy(group_);

    inPlay_ = new QComboBox(this);
    inPlay_->setObjectName(u"inPlayList"_s);
    // Index 0 means in play and index 1 means not; PlayerClicked and SaveEntry go by the index,
    // not by the text, so the order is fixed.
    inPlay_->addItems({u" Yes"_s, u" No "_s});
    auto* inPlayLabel = new QLabel(u"In Pla&y"_s, this);
    inPlayLabel->setBuddy(inPlay_);

    // textEdited and activated come only from the user's own actions, so the setText and
    // setCurrentIndex calls in PlayerClicked do not pass for changes.
    connect(name_, &QLineEdit::textEdited, this, &PlayerRosterWindow::Changed);
    connect(index_, &QLineEdit::textEdited, this, &PlayerRosterWindow::Changed);
    connect(group_, &QComboBox::activated, this, &PlayerRosterWindow::Changed);
    connect(inPlay_, &QComboBox::activated, this, &PlayerRosterWindow::Changed);

    auto* entry = new QGridLayout;
    entry->addWidget(nameLabel, 0, 0, 1, 3);
    entry->addWidget(name_, 1, 0, 1, 3);
    entry->addWidget(indexLabel, 2, 0);
    entry->addWidget(groupLabel, 2, 1);
    entry->addWidget(inPlayLabel, 2, 2);
    entry->addWidget(index_, 3, 0);
    entry->addWidget(group_, 3, 1);
    entry->addWidget(inPlay_, 3, 2);
    entry->setRowStretch(4, 1);
    return entry;
}

QHBoxLayout* PlayerRosterWindow::BuildButtons()
{
    add_ = CommandButton(this, u"&Add"_s, u"addButton"_s, 975, 495);
    edit_ = CommandButton(this, u"&Edit"_s, u"editButton"_s, 975, 495);
    delete_ = CommandButton(this, u"&Delete"_s, u"deleteButton"_s, 975, 495);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 975, 495);
    connect(add_, &QPushButton::clicked, this, &PlayerRosterWindow::AddPlayer);
    connect(edit_, &QPushButton::clicked, this, &PlayerRosterWindow::EditPlayer);
    connect(delete_, &QPushButton::clicked, this, &PlayerRosterWindow::DeletePlayer);
    connect(exit_, &QPushButton::clicked, this, &PlayerRosterWindow::Exit);

    auto* buttons = new QHBoxLayout;
    for (auto* button : {add_, edit_, delete_, exit_}) {
        buttons->addWidget(button);
    }
    return buttons;
}

QHBoxLayout* PlayerRosterWindow::BuildHandicapListRow()
{
    list_ = CommandButton(this, u"Handicap &List"_s, u"handicapListButton"_s, 1815, 495);
    connect(list_, &QPushButton::clicked, this, &PlayerRosterWindow::ShowHandicapList);

    auto* listRow = new QHBoxLayout;
    listRow->addStretch();
    listRow->addWidget(list_);
    return listRow;
}

void PlayerRosterWindow::AddTips()
{
    tipLine_->AddTip(playerList_, u" Player listing. Click name to select for editing"_s);
    tipLine_->AddTip(
        name_, u" Enter/edit a player's name. Maximum entries, %1"_s.arg(state_.settingsRec.RosterLimit()));
    tipLine_->AddTip(index_, u" Enter handicap index. "_s);
    tipLine_->AddTip(group_, u" Create 2,3,4-somes by selecting the same number for players in a group "_s);
    tipLine_->AddTip(inPlay_, u" Determines if player is included in a competition"_s);
    tipLine_->AddTip(add_, u" Adds a new player to the listing"_s);
    tipLine_->AddTip(edit_, u" Saves changes to player's data"_s);
    tipLine_->AddTip(delete_, u" Deletes a player's TOTAL record"_s);
    tipLine_->AddTip(exit_, u" Exits the add/edit function"_s);
    tipLine_->AddTip(list_, u" Shows every player's index, course handicap and games, to print or save"_s);
}

// Rebuilds the list from the file, which SaveEntry and DeletePlayer need once they have changed
// it. If the names cannot be read, the list stays empty and playerCount keeps its last value.
void PlayerRosterWindow::FillList()
{
    playerList_->clear();
    auto names = ReadPlayerNames(OpenCompetitionFile(folder_, state_.compFileName));
    if (!names) {
        return;
    }
    state_.playerCount = static_cast<int>(names->size());
    // The lines go in at once; a line given its number one at a time would lay the list out again each time.
    const std::vector<RosterLine> lines = RosterList(names.value());
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    listedNumbers_.clear();
    listedNumbers_.reserve(lines.size());
    for (const auto& line : lines) {
        // Row r of the list shows record listedNumbers_[r]; the two are built in one pass so that
        // they stay in step. If record 7 stands on the top line, listedNumbers_[0] is 7.
        shown << FromRecordText(line.name);
        listedNumbers_.push_back(line.number);
    }
    playerList_->addItems(shown);
    findBox_->Refresh();
}

void PlayerRosterWindow::PlayerClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    // The line names its own record, so of two players with the same name the one clicked is taken.
    const int number = listedNumbers_.at(static_cast<std::size_t>(playerList_->row(item)));
    auto player = OpenCompetitionFile(folder_, state_.compFileName).Read(number);
    if (!player) {
        return;
    }
    state_.playerRec = player.value();
    state_.currentPlayer = number;
    name_->setText(FromRecordText(player->name).trimmed());
    index_->setText(QString::fromStdString(IndexText(player->handicapIndex)));
    inPlay_->setCurrentIndex(player->InPlay() ? 0 : 1);
    // The player's own group is shown, so that an edit keeps it unless another is picked.
    if (player->group >= 1 && player->group <= group_->count()) {
        group_->setCurrentIndex(player->group - 1);
    }
    // Set last, when the boxes have been filled from the record: from here Edit and Delete act on
    // this player, Exit saves by way of Edit, and nothing counts as changed yet.
    selected_ = number;
    editMode_ = true;
    changed_ = false;
}

bool PlayerRosterWindow::SaveEntry(RosterMode mode)
{
    // The reverse of PlayerClicked: the third line of the group list, index 2, goes out as group
    // 3, and index 0 of inPlay_ means in play.
    const PlayerEntry entry{ToRecordText(name_->text()), ToRecordText(index_->text()),
                            group_->currentIndex() + 1, inPlay_->currentIndex() == 0};
    const int selected = mode == RosterMode::Add ? 0 : selected_;
    auto saved = AddOrEditPlayer(mode, folder_, state_.compFileName, selected, entry, state_.courseRec,
                                 state_.settingsRec, state_.compCourseNo);
    if (!saved) {
        const Error& error = saved.error();
        // A name that sorts before "1", or Edit with nobody picked, quietly writes nothing.
        if (error.reason != Reason::NameRefused && error.reason != Reason::SelectPlayer) {
            Inform(this, FromRecordText(error.message), kAttention);
        }
        return false;
    }
    state_.playerRec = saved.value();
    // After Add, the file's count serves as the new player's number, so with 13 players in the
    // file he is number 13. It has to be read after the write, or it would name the player before
    // him.
    state_.currentPlayer =
        mode == RosterMode::Add ? OpenCompetitionFile(folder_, state_.compFileName).Count() : selected_;
    changed_ = false;
    FillList();
    return true;
}

void PlayerRosterWindow::EmptyBoxes()
{
    name_->clear();
    index_->clear();
}

void PlayerRosterWindow::AddPlayer()
{
    if (!NameTyped(name_)) {
        return;
    }
    // Drops the pick, so that a Delete pressed after an Add does not reach the player picked
    // before it.
    selected_ = 0;
    // A player refused at the roster limit is not listed: the list shows only players the file holds.
    SaveEntry(RosterMode::Add);
    EmptyBoxes();
    addPressed_ = true;
    name_->setFocus();
}

void PlayerRosterWindow::EditPlayer()
{
    if (!NameTyped(name_)) {
        return;
    }
    SaveEntry(RosterMode::Edit);
    // With nobody picked nothing was written, so the typed text stays and can still be used for
    // Add.
    if (selected_ > 0) {
        EmptyBoxes();
        editPressed_ = true;
    }
    name_->setFocus();
}

void PlayerRosterWindow::DeletePlayer()
{
    editMode_ = false;
    if (selected_ == 0) {
        return;
    }
    const auto answer = ShowMessage(this, QString::fromLatin1(kPurgeWarning), u"Warning!"_s,
                                    MessageIcon::Critical, MessageButtons::OkCancel);
    if (answer != MessageAnswer::Ok) {
        return;
    }
    // The quorvel:: is needed: inside this class, plain DeletePlayer means the button's own
    // method, which takes no arguments.
    if (auto deleted = quorvel::DeletePlayer(folder_, state_.compFileName, selected_); !deleted) {
        Inform(this, FromRecordText(deleted.error().message), kAttention);
        return;
    }
    // The number no longer stands for the deleted player, so the pick, the shared player number
    // and the shared record are cleared before FillList reads the file again.
    selected_ = 0;
    state_.currentPlayer = 0;
    ClearPlayerRecord(state_.playerRec);
    EmptyBoxes();
    changed_ = false;
    FillList();
}

void PlayerRosterWindow::Exit()
{
    // The tests run from left to right and stop at the first that fails, so the question appears
    // only when something was changed, the name can be used and neither addPressed_ nor
    // editPressed_ is set.
    if (!addPressed_ && !editPressed_ && changed_ && NameTyped(name_) &&
        AskYesNo(this, QString(), u"Save Entries?"_s)) {
        if (editMode_) {
            EditPlayer();
        } else {
            AddPlayer();
        }
    }
    reject();
}

// Exit ends here, and so do Escape and the title bar's close button, which QDialog turns into
// reject; the tip line is therefore stopped here and not in Exit.
void PlayerRosterWindow::reject()
{
    tipLine_->Stop();
    QDialog::reject();
}

DisplayWindow* PlayerRosterWindow::handicapList() const
{
    return handicapList_.data();
}

void PlayerRosterWindow::ShowHandicapList()
{
    // The print callback below keeps its own copy of the course and the file name, so a print made
    // after the shared state has moved on still uses those of the list on screen. The players are
    // read again at that time.
    const CourseRecord course = state_.courseRec;
    {
        auto all = OpenCompetitionFile(folder_, state_.compFileName).ReadAll();
        if (!all) {
            Inform(this, FromRecordText(all.error().message), kAttention);
            return;
        }
        // The window is kept and used again; a later call replaces its grid, so it shows the
        // file's present records.
        if (handicapList_ == nullptr) {
            handicapList_ = new DisplayWindow(static_cast<int>(all->records.size()), this);
        }
        handicapList_->grid() = HandicapListGrid(all->records, course);
    }  // the records go once the grid is made; printing reads them again
    handicapList_->SetSavable({state_.compFileName,
                               "handicap-list",
                               today_,
                               HandicapListTitle(state_.compFileName),
                               [this, name = state_.compFileName, course](Printer& printer) {
                                   auto all = OpenCompetitionFile(folder_, name).ReadAll();
                                   if (!all) {
                                       Inform(this, FromRecordText(all.error().message), kAttention);
                                       return false;
                                   }
                                   return PrintHandicapList(all->records, course, printer, today_);
                               },
                               {}});
    handicapList_->ShowReport();
    handicapList_->show();
    // The list may already be open behind this window, and show alone would not bring it forward.
    handicapList_->raise();
    handicapList_->activateWindow();
}

}  // namespace quorvel::gui
