// "Add/Edit Player": adding, editing and deleting the players of the open competition.

#include "gui/players/player_roster_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "cli_runner.h"
#include "gui/common/message_box.h"
#include "gui/common/save_file_dialog.h"
#include "gui/common/tip_line.h"
#include "gui/reports/display_window.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// Every test here works on this one competition file. Its name without the extension also starts
// the report name offered in theHandicapListShowsEveryPlayerAndSaves.
const std::string kLeague = "LEAGUE.REC";

}  // namespace

// Each test starts from the three players of init(), adds what it needs to league_, opens the
// window and works it with clicks and keys. The outcome is then read from the controls, from the
// file on disk through Stored() and from the questions recorded in messages_. Records are numbered
// from 1 in the order they were added, while the list is alphabetical from row 0, so a row is not
// a record number: ANN PAR is row 0 but record 2.
class PlayerRosterWindowTest : public QObject, private WindowFixture<PlayerRosterWindow> {
    Q_OBJECT

private:
    // The competition is loaded before the window is shown, so a test adds its extra players and
    // changes the settings before this call. The fixed date comes back in the report name that the
    // save test expects.
    PlayerRosterWindow* OpenWindow()
    {
        LoadCompetition(kLeague);
        return ShowWindow(CalendarDate{2026, 12, 22});
    }

    // Selects by a real mouse click, so the window reacts as it does to a user. Rows count from 0
    // in the order shown.
    void ClickPlayer(int row)
    {
        QListWidget* list = window_->playerList();
        // visualItemRect() gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Takes the first exact match, so a test with two players of one name must click by row
    // instead. A name that is not listed fails the test before found[0] is reached.
    void ClickPlayer(const QString& name)
    {
        const auto found = window_->playerList()->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        ClickPlayer(window_->playerList()->row(found[0]));
    }

    // The names as the window shows them, top to bottom, for comparison with the record order of
    // Stored().
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < window_->playerList()->count(); ++i) {
            names << window_->playerList()->item(i)->text();
        }
        return names;
    }

    // The names in record order. The file is opened anew on each call, so the result is what has
    // been written to disk and not what the window still holds in its boxes.
    QStringList Stored() const
    {
        QStringList names;
        const auto file = OpenCompetitionFile(league_->folder(), kLeague);
        // Records count from 1, so the last one is Count() itself.
        for (int n = 1; n <= file.Count(); ++n) {
            names << QString::fromStdString(file.Read(n)->name);
        }
        return names;
    }

private slots:
    // Qt Test calls this before each test and each data row, so no test sees the changes of
    // another. The players are added out of alphabetical order on purpose: DAN DIVOT is record 1,
    // ANN PAR 2 and CY CUT 3, which makes a mix-up of row and record show.
    void init()
    {
        StartFixture();
        league_->AddCourse("OAK HILLS");
        league_->AddPlayer(kLeague, "DAN DIVOT", 2, 10);
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        league_->AddPlayer(kLeague, "CY CUT", 1, 8);
    }

    // Qt Test runs this after a failed test as well, so the fixture is ended in either case.
    void cleanup() { EndFixture(); }

    void listsThePlayersAlphabetically()
    {
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Add/Edit Player"_s);
        QCOMPARE(Listed(), (QStringList{u"ANN PAR"_s, u"CY CUT"_s, u"DAN DIVOT"_s}));
        // With nobody selected the boxes already hold their first choices, group 1 and Yes, and a
        // player typed straight away would get these.
        QCOMPARE(window_->groupList()->currentText(), u" 1"_s);
        QCOMPARE(window_->inPlayList()->currentText(), u" Yes"_s);
        QCOMPARE(window_->groupList()->count(), 4);
        QCOMPARE(window_->inPlayList()->itemText(1), u" No "_s);
    }

    void ofTwoPlayersOfOneNameTheLineClickedIsShown()
    {
        league_->AddPlayer(kLeague, "ANN PAR", 3, 12);  // record 4, listed after record 2
        OpenWindow();
        QCOMPARE(Listed(), (QStringList{u"ANN PAR"_s, u"ANN PAR"_s, u"CY CUT"_s, u"DAN DIVOT"_s}));
        // Row 1 comes first because a search by name would stop at record 2 and show group 1,
        // where the clicked record 4 has group 3. Going back to row 0 then shows that the choice
        // follows the click both ways.
        for (const auto& [row, group] :
             {std::pair{1, u" 3"_s}, std::pair{0, u" 1"_s}, std::pair{3, u" 2"_s}}) {
            ClickPlayer(row);
            QCOMPARE(window_->groupList()->currentText(), group);
        }
    }

    // The list in the display window, saved as the command line saves it.
    void theHandicapListShowsEveryPlayerAndSaves()
    {
        OpenWindow();
        Click(window_->handicapListButton());
        // The pointer is kept for the last check, where a second click on the button must give the
        // same window.
        DisplayWindow* list = window_->handicapList();
        QVERIFY(list != nullptr && list->isVisible());
        QVERIFY(list->windowTitle().startsWith(u"Handicap List"_s));
        const QAbstractItemModel* model = list->table()->model();
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), u"PLAYER"_s);
        QCOMPARE(model->index(1, 2).data().toString().trimmed(), u"ANN PAR"_s);  // player 2
        // Row 3 would be player 4, and the league has three, so its name is an empty text.
        QCOMPARE(model->index(3, 2).data().toString(), QString());

        // Answers the save dialog in place of a user. Each answer is given before the click on
        // Save that needs it.
        ScriptedReportFiles files;
        const struct {
            ReportFileKind kind;
            const char* option;
            const char* name;
        } forms[] = {{ReportFileKind::Pdf, "--pdf", "list.pdf"},
                     {ReportFileKind::Csv, "--csv", "list.csv"},
                     {ReportFileKind::Html, "--html", "list.html"}};
        for (const auto& form : forms) {
            const auto saved = league_->path() / form.name;
            const auto cli = league_->path() / (std::string("cli-") + form.name);
            files.Answer(QString::fromStdString(saved.string()), form.kind);
            Click(list->saveButton());
            // The command line gets the same date as the window, because the two files are
            // compared byte for byte.
            const auto run = RunCli(league_->path(),
                                    {"--today", "2026-12-22", "players", kLeague, form.option, cli.string()});
            QVERIFY2(run.exitCode == 0, run.err.c_str());
            // The check for content comes first, since two empty files would also be equal.
            QVERIFY2(!ReadBytes(saved).empty() && ReadBytes(saved) == ReadBytes(cli), form.name);
        }
        // The suggested name joins the competition, the list and the date. value(0) gives an empty
        // text if nothing was offered, so the comparison fails instead of reading past the end of
        // the list.
        QCOMPARE(files.offeredNames().value(0), u"LEAGUE-handicap-list-2026-12-22.pdf"_s);
        Click(window_->handicapListButton());
        QCOMPARE(window_->handicapList(), list);  // one list window, shown again
    }

    // The rows fix the rounding of the index to a course handicap: 12.5 gives 13 and 12.4 gives
    // 12. An index of 0 gives handicap 0 and leaves the ESC limit at 0.
    void aTypedPlayerIsAdded_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("courseHandicap");
        QTest::addColumn<bool>("hasEscLimit");
        QTest::newRow("half rounds up") << u"12.5"_s << 13 << true;
        QTest::newRow("below the half") << u"12.4"_s << 12 << true;
        QTest::newRow("no index") << u"0"_s << 0 << false;
    }

    // Follows one typed player from the boxes into the file, the list and the shared state. He
    // becomes record 4 at the end of the file although the list shows him second.
    void aTypedPlayerIsAdded()
    {
        QFETCH(QString, index);
        QFETCH(int, courseHandicap);
        QFETCH(bool, hasEscLimit);
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"bob bogey"_s);
        QCOMPARE(window_->nameBox()->text(), u"BOB BOGEY"_s);
        TypeIntoEmptied(window_->indexBox(), index + u"x"_s);  // the letter is refused
        QCOMPARE(window_->indexBox()->text(), index);
        // The picks count from 0: entry 2 is group 3, and entry 1 of the next box is No, stored as
        // "N".
        PickWithKeys(window_->groupList(), 2);
        PickWithKeys(window_->inPlayList(), 1);
        Click(window_->addButton());

        QCOMPARE(Stored().size(), 4);
        const PlayerRecord added = league_->Player(kLeague, 4);
        QCOMPARE(added.name, std::string("BOB BOGEY"));
        QCOMPARE(added.handicapIndex, index.toFloat());
        QCOMPARE(int(added.courseHandicap), courseHandicap);
        QCOMPARE(added.escLimit != 0, hasEscLimit);
        QCOMPARE(int(added.group), 3);
        QCOMPARE(added.inPlay, std::string("N"));
        // The window was given no course. The new player gets number 1, the only course of this
        // league.
        QCOMPARE(int(added.courseNo), 1);
        QCOMPARE(Listed(), (QStringList{u"ANN PAR"_s, u"BOB BOGEY"_s, u"CY CUT"_s, u"DAN DIVOT"_s}));
        // After an add the boxes are empty and the name box has the focus, so the next player can
        // be typed at once.
        QCOMPARE(window_->nameBox()->text(), QString());
        QCOMPARE(window_->indexBox()->text(), QString());
        QCOMPARE(Focused(window_.get()), window_->nameBox());
        // The shared state must follow too: it holds the player just added and the new count.
        QCOMPARE(state_.playerRec.name, std::string("BOB BOGEY"));
        QCOMPARE(state_.playerCount, 4);
    }

    // Neither blanks nor a bare "1" count as a name. Add then writes no record and says nothing,
    // so both the file and the list of questions are checked.
    void aNameThatSortsBeforeOneIsIgnored()
    {
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"   "_s);
        Click(window_->addButton());
        TypeIntoEmptied(window_->nameBox(), u"1"_s);
        Click(window_->addButton());
        QCOMPARE(Stored().size(), 3);
        QVERIFY(messages_->asked().isEmpty());
    }

    void theThirteenthPlayerIsRefused()
    {
        // Nine more players on top of the three of init() make 12, the limit in force here.
        for (int i = 4; i <= 12; ++i) {
            league_->AddPlayer(kLeague, "PLAYER " + std::to_string(i), 1, 0);
        }
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"late lou"_s);
        Click(window_->addButton());
        QCOMPARE(messages_->texts(), QStringList{u"Maximum Players Reached"_s});
        QCOMPARE(messages_->asked()[0].title, u"Attention"_s);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        // The refusal must leave both places alone: the file still has 12 records and the typed
        // name is not in the list.
        QCOMPARE(Stored().size(), 12);
        QVERIFY(!Listed().contains(u"LATE LOU"_s));
    }

    // The limit comes from the settings and is not fixed at 12. With 14 allowed and 13 stored, the
    // first add fills the last place and the second is refused.
    void theRosterLimitOfTheSettingsHolds()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.maxPlayers = 14; });
        for (int i = 4; i <= 13; ++i) {
            league_->AddPlayer(kLeague, "PLAYER " + std::to_string(i), 1, 0);
        }
        OpenWindow();
        // The group box grows with the limit: 7 choices here, against 4 in
        // listsThePlayersAlphabetically.
        QCOMPARE(window_->groupList()->count(), 7);
        QCOMPARE(window_->groupList()->itemText(6), u" 7"_s);
        TypeIntoEmptied(window_->nameBox(), u"late lou"_s);
        // Index 6 is the last choice, group 7, and the record read back below must hold that 7.
        window_->groupList()->setCurrentIndex(6);
        Click(window_->addButton());
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(Stored().size(), 14);
        QCOMPARE(OpenCompetitionFile(league_->folder(), kLeague).Read(14)->group, 7);
        TypeIntoEmptied(window_->nameBox(), u"later len"_s);
        Click(window_->addButton());
        QCOMPARE(messages_->texts(), QStringList{u"Maximum Players Reached"_s});
        QCOMPARE(Stored().size(), 14);
    }

    void selectingAPlayerShowsHisEntry()
    {
        league_->AddPlayer(kLeague, "EVE EAGLE", 4, 20);
        // The index and the "N" are put into a copy of the record, which is written back before
        // the window opens and reads the file.
        auto eve = league_->Player(kLeague, 4);
        eve.handicapIndex = 17.5F;
        eve.inPlay = "N";
        (void)OpenCompetitionFile(league_->folder(), kLeague).Write(4, eve);
        OpenWindow();
        ClickPlayer(u"EVE EAGLE"_s);
        QCOMPARE(window_->nameBox()->text(), u"EVE EAGLE"_s);
        QCOMPARE(window_->indexBox()->text(), u"17.5"_s);
        QCOMPARE(window_->inPlayList()->currentText(), u" No "_s);
        QCOMPARE(window_->groupList()->currentText(), u" 4"_s);
    }

    // Moving the highlight with the keys must fill the boxes just as a click does, and Edit must
    // then write to that player.
    void theKeyboardShowsTheHighlightedPlayer()
    {
        OpenWindow();
        window_->playerList()->setFocus();
        QCOMPARE(window_->nameBox()->text(), QString());  // the focus alone chooses nobody
        PressKey(window_.get(), Qt::Key_Down);
        QCOMPARE(window_->nameBox()->text(), u"ANN PAR"_s);
        PressKey(window_.get(), Qt::Key_End);
        QCOMPARE(window_->nameBox()->text(), u"DAN DIVOT"_s);
        QCOMPARE(window_->groupList()->currentText(), u" 2"_s);
        // A typed letter jumps to the next name that starts with it, here from DAN DIVOT to CY
        // CUT.
        TypeKeys(window_.get(), u"C"_s);
        QCOMPARE(window_->nameBox()->text(), u"CY CUT"_s);
        // Edit changes the highlighted player.
        TypeOver(window_->indexBox(), u"9.9"_s);
        Click(window_->editButton());
        // CY CUT is row 1 of the list but record 3 of the file, and the change must reach the
        // record.
        QCOMPARE(league_->Player(kLeague, 3).handicapIndex, 9.9F);
    }

    // Edit writes over the selected record in place: DAN stays record 1 under his new name, and
    // the count stays 3. The course handicap is worked out again from the new index, so 20.0 gives
    // 20.
    void editChangesTheSelectedPlayer()
    {
        OpenWindow();
        ClickPlayer(u"DAN DIVOT"_s);
        TypeIntoEmptied(window_->nameBox(), u"dan driver"_s);
        TypeIntoEmptied(window_->indexBox(), u"20.0"_s);
        PickWithKeys(window_->inPlayList(), 1);
        Click(window_->editButton());

        const PlayerRecord edited = league_->Player(kLeague, 1);
        QCOMPARE(edited.name, std::string("DAN DRIVER"));
        QCOMPARE(edited.handicapIndex, 20.0F);
        QCOMPARE(int(edited.courseHandicap), 20);
        QCOMPARE(int(edited.group), 2);  // the group shown on selection is kept
        QCOMPARE(edited.inPlay, std::string("N"));
        QCOMPARE(Stored(), (QStringList{u"DAN DRIVER"_s, u"ANN PAR"_s, u"CY CUT"_s}));
        QCOMPARE(Listed(), (QStringList{u"ANN PAR"_s, u"CY CUT"_s, u"DAN DRIVER"_s}));
        QCOMPARE(window_->nameBox()->text(), QString());
        QCOMPARE(Focused(window_.get()), window_->nameBox());
    }

    void editWithNobodySelectedWritesNothing()
    {
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"nobody"_s);
        Click(window_->editButton());
        QCOMPARE(Stored(), (QStringList{u"DAN DIVOT"_s, u"ANN PAR"_s, u"CY CUT"_s}));
        // The typed name stays in the box, unlike after an edit that was carried out, which
        // empties it.
        QCOMPARE(window_->nameBox()->text(), u"NOBODY"_s);
        QVERIFY(messages_->asked().isEmpty());
    }

    // Both records are called CY CUT, so only the clicked row can tell them apart. Record 3 must
    // keep its index of 0 while record 4 gets 9.
    void ofTwoPlayersWithOneNameTheClickedOneIsEdited()
    {
        league_->AddPlayer(kLeague, "CY CUT", 3, 8);
        OpenWindow();
        QCOMPARE(Listed(), (QStringList{u"ANN PAR"_s, u"CY CUT"_s, u"CY CUT"_s, u"DAN DIVOT"_s}));
        ClickPlayer(2);  // the second CY CUT, record 4
        TypeIntoEmptied(window_->indexBox(), u"9"_s);
        Click(window_->editButton());
        QCOMPARE(league_->Player(kLeague, 4).handicapIndex, 9.0F);
        QCOMPARE(league_->Player(kLeague, 3).handicapIndex, 0.0F);
    }

    void deleteAsksAndRenumbers_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    // ANN PAR is record 2 of 4, so the two records behind her have to move up: CY CUT goes from 3
    // to 2 and BOB BOGEY from 4 to 3.
    void deleteAsksAndRenumbers()
    {
        QFETCH(bool, ok);
        league_->AddPlayer(kLeague, "BOB BOGEY", 1, 20);
        OpenWindow();
        ClickPlayer(u"ANN PAR"_s);  // record 2 of 4
        // The answer has to be ready before the click, because the question comes up while the
        // click is handled.
        messages_->Answer(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        Click(window_->deleteButton());
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].text, u"Player and Games Will Be Purged!"_s);
        QCOMPARE(messages_->asked()[0].title, u"Warning!"_s);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Critical);
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::OkCancel);
        if (!ok) {
            QCOMPARE(Stored().size(), 4);
            return;
        }
        QCOMPARE(Stored(), (QStringList{u"DAN DIVOT"_s, u"CY CUT"_s, u"BOB BOGEY"_s}));
        // The backup still holds all four players, so it shows the competition as it was before
        // the delete.
        QCOMPARE(OpenCompetitionFile(league_->folder(), "SCORES.BAK").Count(), 4);
        QCOMPARE(Listed(), (QStringList{u"BOB BOGEY"_s, u"CY CUT"_s, u"DAN DIVOT"_s}));
        QCOMPARE(window_->nameBox()->text(), QString());
        // Nobody is selected any more: a second Delete asks nothing.
        Click(window_->deleteButton());
        QCOMPARE(messages_->asked().size(), 1);
    }

    void exitOffersToSaveATypedPlayer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    // Either answer closes the window, and only Yes writes the typed player. The question stands
    // in the title and the text is empty.
    void exitOffersToSaveATypedPlayer()
    {
        QFETCH(bool, yes);
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"fay fore"_s);
        messages_->Answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        Click(window_->exitButton());
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].title, u"Save Entries?"_s);
        QCOMPARE(messages_->asked()[0].text, QString());
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNo);
        QVERIFY(!window_->isVisible());
        QCOMPARE(Stored().contains(u"FAY FORE"_s), yes);
    }

    // With a player selected, Yes saves as Edit does and not as Add: the file stays at three
    // records and record 3 gets the new index.
    void exitAfterAnEditOfASelectionSavesTheEdit()
    {
        OpenWindow();
        ClickPlayer(u"CY CUT"_s);
        TypeIntoEmptied(window_->indexBox(), u"4.2"_s);
        messages_->Answer(MessageAnswer::Yes);
        Click(window_->exitButton());
        QCOMPARE(Stored().size(), 3);
        QCOMPARE(league_->Player(kLeague, 3).handicapIndex, 4.2F);
    }

    void exitAsksNothingAfterAddOrWithoutChanges()
    {
        OpenWindow();
        // Selecting fills the boxes, but this does not count as a change, so Exit asks nothing.
        ClickPlayer(u"CY CUT"_s);
        Click(window_->exitButton());
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(!window_->isVisible());

        // The second half needs a fresh window, as the first one was closed by Exit.
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"gus green"_s);
        Click(window_->addButton());
        // Once a player has been added, a name typed after him is dropped on Exit without a
        // question.
        TypeIntoEmptied(window_->nameBox(), u"hal hook"_s);
        Click(window_->exitButton());
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(!Stored().contains(u"HAL HOOK"_s));
    }

    // Escape drops the typed name without asking, where the Exit button would offer to save it.
    void escapeClosesWithoutAQuestion()
    {
        OpenWindow();
        TypeIntoEmptied(window_->nameBox(), u"ida iron"_s);
        PressKey(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(Stored().size(), 3);
    }

    void tipsDescribeTheControls()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        // Moves the real pointer to the middle of a control, since the tip depends on where the
        // pointer is.
        const auto pointAt = [](QWidget* widget) {
            QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        };
        // The tip line itself comes last. By then it holds the tip of the Exit button, so an empty
        // text shows that the tip was cleared and not merely never set.
        const QList<std::pair<QWidget*, QString>> expected{
            {window_->playerList(), u" Player listing. Click name to select for editing"_s},
            {window_->nameBox(), u" Enter/edit a player's name. Maximum entries, 12"_s},
            {window_->indexBox(), u" Enter handicap index. "_s},
            {window_->groupList(),
             u" Create 2,3,4-somes by selecting the same number for players in a group "_s},
            {window_->inPlayList(), u" Determines if player is included in a competition"_s},
            {window_->addButton(), u" Adds a new player to the listing"_s},
            {window_->editButton(), u" Saves changes to player's data"_s},
            {window_->deleteButton(), u" Deletes a player's TOTAL record"_s},
            {window_->exitButton(), u" Exits the add/edit function"_s},
            {tips, QString()},
        };
        for (const auto& [control, tip] : expected) {
            pointAt(control);
            // The tip changes only once the event loop has handled the pointer's move, so the
            // check is repeated for up to two seconds.
            QTRY_COMPARE_WITH_TIMEOUT(tips->text(), tip, 2000);
        }
    }

    void aLargerFontGrowsTheArrangement()
    {
        // The font is enlarged before the window is opened, so that the window is laid out with
        // the larger letters.
        LargerFont larger(1.6);
        OpenWindow();
        QCOMPARE(ClippedControls(window_.get()), QStringList());
    }

    void looksFinished()
    {
        OpenWindow();
        ClickPlayer(u"CY CUT"_s);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        QCursor::setPos(window_->nameBox()->mapToGlobal(QPoint(10, 10)));
        // Waits for a tip so that the picture shows the tip line in use, along with the selected
        // player.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_.get(), u"player_roster_window"_s);
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(PlayerRosterWindowTest)
#include "player_roster_window_test.moc"
