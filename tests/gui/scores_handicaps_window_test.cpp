// "Display/Edit Scores and Handicaps": a player's game history, corrections, removals, the sorted view
// and the printed handicap report.

#include "gui/players/scores_handicaps_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "cli_runner.h"
#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui/common/player_find_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/save_file_dialog.h"
#include "gui/common/tip_line.h"
#include "gui_fixture.h"
#include "report_fixture.h"
#include "saved_files.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// The file name goes to the fixture and to quorvel-cli alike. Without its extension it also begins
// the file name offered when a report is saved.
const std::string kLeague = "LEAGUE.REC";

// One stored game, copied by init() into the parallel history arrays of a player record, where the
// same index in each array belongs to the same game.
struct Game {
    const char* date;
    float differential;
    int score;
    // 0 stands for putts not recorded. Such a game is left out of the putts average, and the
    // sorted view shows its cell empty.
    int putts;
};

// Seven games in slots 0..6, the newest first.
const Game kGames[] = {
    {"12-15-26", 15.2F, 90, 32}, {"12-08-26", 9.8F, 85, 30}, {"12-01-26", 12.0F, 88, 0},
    {"11-24-26", 9.8F, 92, 34},  {"11-17-26", 7.5F, 80, 29}, {"11-10-26", 11.1F, 84, 31},
    {"11-03-26", 13.3F, 86, 33},
};

}  // namespace

// Drives the window through its controls as a user would, then checks both what the grid shows and
// what the player's record holds. Qt Test calls init() before each test and cleanup() after it, so
// a test starts from the same two players and seven games. A test that needs other records changes
// them first and then calls OpenWindow(). Rows given to ClickRow() and Row() count from 1 as on
// the screen, while history slots and the columns count from 0, so row 4 of the unsorted grid is
// slot 3.
class ScoresHandicapsWindowTest : public QObject, private WindowFixture<ScoresHandicapsWindow> {
    Q_OBJECT

private:
    // Loads the competition before the window is shown. The date is fixed and equals the --today
    // given to quorvel-cli, which the tests comparing the two PDF files byte for byte depend on.
    ScoresHandicapsWindow* OpenWindow()
    {
        LoadCompetition(kLeague);
        return ShowWindow(CalendarDate{2026, 12, 22});
    }

    // Picks the player from the drop-down list with the arrow keys.
    void ChoosePlayer(const QString& name)
    {
        QComboBox* list = window_->playerList();
        // An entry holds the name, padding and the player number, so only its beginning can be
        // matched. findText gives -1 when nothing matches, and the check below returns before that
        // reaches PickWithKeys.
        const int index = list->findText(name, Qt::MatchStartsWith);
        QVERIFY2(index >= 0, qPrintable(name));
        PickWithKeys(list, index);
    }

    void ClickRow(int row)
    {
        QTableWidget* grid = window_->grid();
        // An item view takes its mouse events on the viewport, not on the table itself. The click
        // lands in the middle of the score cell, column 2, of the row counted from 1.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row - 1, 2)).center());
    }

    // Gives date, differential, score and putts of a row counted from 1. The items are used
    // without a null check, so the grid must hold items with empty text on rows without a game
    // too.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            cells << window_->grid()->item(row - 1, column)->text();
        }
        return cells;
    }

    // Gives the first cells of one column from the top, `rows` of them. Unlike Row(), it takes no
    // row counted from 1.
    QStringList Column(int column, int rows) const
    {
        QStringList cells;
        for (int row = 0; row < rows; ++row) {
            cells << window_->grid()->item(row, column)->text();
        }
        return cells;
    }

    // Asks for the record again on every call, so a check after an edit sees what was stored. A
    // copy taken earlier does not follow later edits. Ann is number 2 because init() adds her
    // second.
    PlayerRecord Ann() const { return league_->Player(kLeague, 2); }

private slots:
    // Builds the folder the tests work on. StartFixture() comes first because everything after it
    // goes through league_.
    void init()
    {
        StartFixture();
        league_->AddCourse("OAK HILLS");
        auto course = OpenCourseFile(league_->folder()).Read(1).value();
        // Total rating 71.5 and slope 125 are the numbers behind the differentials expected after
        // an edit: (score - 71.5) x 113 / 125.
        course.rating[kTotal] = 71.5F;
        course.slope[kTotal] = 125;
        (void)OpenCourseFile(league_->folder()).Write(1, course);
        // Zed is added before Ann, so the order of the numbers is the reverse of the alphabetical
        // one and the list test can tell the two apart.
        league_->AddPlayer(kLeague, "ZED ZERO", 1, 0);
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        auto ann = Ann();
        // Fills slots 0 to 6 only. The tests count on the slots from 7 on showing as empty rows.
        for (std::size_t i = 0; i < std::size(kGames); ++i) {
            ann.histDate[i] = kGames[i].date;
            ann.histDiff[i] = kGames[i].differential;
            ann.histScore[i] = static_cast<std::int16_t>(kGames[i].score);
            ann.histPutts[i] = static_cast<std::int16_t>(kGames[i].putts);
        }
        ann.histFairways[0] = 7;
        // Set by hand to agree with the seven slots filled above, since the games panel is
        // expected to show this number.
        ann.gamesPlayed = 7;
        (void)OpenCompetitionFile(league_->folder(), kLeague).Write(2, ann);
    }

    // Qt Test calls this after a failed test as well, so a failure does not leave its fixture to
    // the next test.
    void cleanup() { EndFixture(); }

    void listsThePlayersAlphabetically()
    {
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Display/Edit Scores and Handicaps"_s);
        QCOMPARE(window_->playerList()->count(), 2);
        QVERIFY(window_->playerList()->itemText(0).startsWith(u"ANN PAR "_s));
        // The entry ends with the player number: Ann comes first by name and still carries her
        // record number 2.
        QVERIFY(window_->playerList()->itemText(0).endsWith(u"    2"_s));
        QVERIFY(window_->playerList()->itemText(1).startsWith(u"ZED ZERO "_s));
        QCOMPARE(window_->grid()->horizontalHeaderItem(0)->text(), u"Date"_s);
        QCOMPARE(window_->grid()->horizontalHeaderItem(3)->text(), u"Putts"_s);
        // The grid has its twenty rows before any player is chosen.
        QCOMPARE(window_->grid()->rowCount(), 20);
        QVERIFY(!window_->playerFindBox()->isVisible());  // the whole roster fits the drop-down list
    }

    void aLongRosterFindsThePlayerTyped()
    {
        // The players are added before the window opens.
        for (int i = 1; i <= 12; ++i) {  // 14 players, more than the drop-down list shows at once
            league_->AddPlayer(kLeague, "PLAYER " + std::to_string(i), 1, 0);
        }
        OpenWindow();
        QComboBox* list = window_->playerList();
        auto* lines = qobject_cast<QListView*>(list->view());
        // The find box hides lines of the list's view and leaves the entries in place, so count()
        // stays at 14 and each line must be asked whether it is hidden. The first two words of an
        // entry are the name: "ANN PAR" without padding and number.
        const auto shownLines = [&] {
            QStringList shown;
            for (int row = 0; row < list->count(); ++row) {
                if (!lines->isRowHidden(row)) {
                    shown << list->itemText(row).section(u' ', 0, 1);
                }
            }
            return shown;
        };
        PlayerFindBox* box = window_->playerFindBox();
        QVERIFY(box->isVisible());
        TypeIntoEmptied(box, u"Ann"_s);
        QCOMPARE(shownLines(), QStringList{u"ANN PAR"_s});

        // Down opens the list at the first player found, and Enter there shows his games.
        PressKey(window_.get(), Qt::Key_Down);
        // Events are processed until the list has opened. The Return key sent next is meant for a
        // list already on the screen.
        QTRY_VERIFY(lines->isVisible());
        QTest::keyClick(lines, Qt::Key_Return);
        QVERIFY(list->currentText().startsWith(u"ANN PAR "_s));
        QCOMPARE(window_->gamesPanel()->text(), u"7"_s);
        // The arrow keys of the closed list pass over the players not found.
        list->setFocus();
        // Ann is the only player found, so Down has nowhere to go and must leave her chosen.
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(list->currentText().startsWith(u"ANN PAR "_s));

        TypeIntoEmptied(box, u"player 1"_s);
        // Upper and lower case are not told apart, and the text may go on after the match: "player
        // 1" finds 1, 10, 11 and 12 but not 2 to 9.
        QCOMPARE(shownLines(), (QStringList{u"PLAYER 1"_s, u"PLAYER 10"_s, u"PLAYER 11"_s, u"PLAYER 12"_s}));
        PressKey(window_.get(), Qt::Key_Escape);  // empties the box and shows everybody again
        QCOMPARE(box->text(), QString());
        QCOMPARE(shownLines().size(), 14);
    }

    void choosingAPlayerShowsHisGamesAndAverages()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        QCOMPARE(Row(1), (QStringList{u"12-15-26"_s, u"15.2"_s, u"90"_s, u"32"_s}));
        // A whole differential loses its decimal, 12.0 showing as "12". In slot order the missing
        // putts show as "0", unlike in the sorted view.
        QCOMPARE(Row(3), (QStringList{u"12-01-26"_s, u"12"_s, u"88"_s, u"0"_s}));
        QCOMPARE(Row(7), (QStringList{u"11-03-26"_s, u"13.3"_s, u"86"_s, u"33"_s}));
        QCOMPARE(Row(8), (QStringList{QString(), QString(), QString(), QString()}));
        QCOMPARE(window_->averageScorePanel()->text(), u"86"_s);  // 605 / 7
        QCOMPARE(window_->averagePuttsPanel()->text(), u"32"_s);  // 189 / 6 = 31.5, to the even 32
        QCOMPARE(window_->gamesPanel()->text(), u"7"_s);

        // A player without games empties the grid and the averages.
        ChoosePlayer(u"ZED ZERO"_s);
        QCOMPARE(Row(1), (QStringList{QString(), QString(), QString(), QString()}));
        // Without games there is nothing to average, so the panel is empty, while the count beside
        // it shows 0.
        QCOMPARE(window_->averageScorePanel()->text(), QString());
        QCOMPARE(window_->gamesPanel()->text(), u"0"_s);
    }

    void clickingARowPutsItsScoreAndPuttsInTheBoxes()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(4);
        QCOMPARE(window_->scoreBox()->text(), u"92"_s);
        QCOMPARE(window_->puttsBox()->text(), u"34"_s);
    }

    void aCorrectedScoreGetsANewDifferential()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(1);
        TypeIntoEmptied(window_->scoreBox(), u"88"_s);
        TypeIntoEmptied(window_->puttsBox(), u"31"_s);
        Click(window_->editButton());

        const PlayerRecord ann = Ann();
        QCOMPARE(int(ann.histScore[0]), 88);
        QCOMPARE(int(ann.histPutts[0]), 31);
        // 16.5 x 0.904 = 14.916, stored as 14.9. The date and the number of games must come
        // through the correction unchanged.
        QCOMPARE(ann.histDiff[0], 14.9F);  // (88 - 71.5) x 113 / 125, to tenths
        QCOMPARE(ann.histDate[0], std::string("12-15-26"));
        QCOMPARE(int(ann.gamesPlayed), 7);
        QVERIFY(ann.handicapIndex > 0);  // worked out again from the stored games
        QCOMPARE(Row(1), (QStringList{u"12-15-26"_s, u"14.9"_s, u"88"_s, u"31"_s}));
        // The sum falls from 605 to 603, and 603 / 7 = 86.1 still shows as 86.
        QCOMPARE(window_->averageScorePanel()->text(), u"86"_s);
        // The player record held in the shared state must carry the same new index as the stored
        // one.
        QCOMPARE(state_.playerRec.handicapIndex, ann.handicapIndex);
    }

    // An emptied score box takes the game out altogether: the games below it move up one slot and
    // the count falls by one. A typed 0 behaves differently, as the next test shows.
    void anEmptyScoreRemovesTheGame()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(3);
        window_->scoreBox()->setFocus();
        window_->scoreBox()->clear();
        Click(window_->editButton());

        const PlayerRecord ann = Ann();
        QCOMPARE(int(ann.gamesPlayed), 6);
        // Seven slots are read although six games remain, so that the slot left over at the end is
        // seen to be cleared.
        const std::vector<int> scores(ann.histScore.begin(), ann.histScore.begin() + 7);
        QCOMPARE(scores, (std::vector<int>{90, 85, 92, 80, 84, 86, 0}));
        // The dates move together with the scores: slot 2 now has the date that was in slot 3.
        QCOMPARE(ann.histDate[2], std::string("11-24-26"));
        QCOMPARE(ann.histDiff[6], 0.0F);
        QVERIFY(ann.handicapIndex > 0);
        // The grid shows the games where they now are.
        QCOMPARE(Column(2, 7),
                 (QStringList{u"90"_s, u"85"_s, u"92"_s, u"80"_s, u"84"_s, u"86"_s, QString()}));
        QCOMPARE(window_->gamesPanel()->text(), u"6"_s);
        QCOMPARE(window_->scoreBox()->text(), QString());
    }

    // A typed 0 is stored in the slot. The later games stay where they are and the count stays 7,
    // so 88 is still in slot 2, but the row shows nothing.
    void aScoreOfZeroKeepsTheSlotButHidesTheGame()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(2);
        TypeIntoEmptied(window_->scoreBox(), u"0"_s);
        Click(window_->editButton());
        const PlayerRecord ann = Ann();
        QCOMPARE(int(ann.histScore[1]), 0);
        QCOMPARE(int(ann.histScore[2]), 88);
        QCOMPARE(int(ann.gamesPlayed), 7);
        QCOMPARE(Row(2), (QStringList{QString(), QString(), QString(), QString()}));
    }

    void aScoreTypedOnAnEmptyRowAddsAGameThere()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        // Row 8 is empty as well, yet the game must go to slot 8, the row clicked, and not to slot
        // 7, the first free one.
        ClickRow(9);
        TypeIntoEmptied(window_->scoreBox(), u"86"_s);
        TypeIntoEmptied(window_->puttsBox(), u"30"_s);
        Click(window_->editButton());
        const PlayerRecord ann = Ann();
        QCOMPARE(int(ann.histScore[8]), 86);
        QCOMPARE(int(ann.histPutts[8]), 30);
        // 14.5 x 0.904 = 13.108, stored as 13.1.
        QCOMPARE(ann.histDiff[8], 13.1F);  // (86 - 71.5) x 113 / 125, to tenths
        // Only score and putts are typed here, so the new game has an empty date.
        QCOMPARE(ann.histDate[8], std::string());
        QCOMPARE(Row(9), (QStringList{QString(), u"13.1"_s, u"86"_s, u"30"_s}));
    }

    void editWithoutAGameOnTheRowOnlyBeeps_data()
    {
        QTest::addColumn<int>("row");
        // Rows count from 1, so 0 can mean that no row is clicked.
        QTest::newRow("no row clicked") << 0;
        // On row 9 there is neither a game to remove nor a score to add.
        QTest::newRow("empty row, empty score box") << 9;
    }

    void editWithoutAGameOnTheRowOnlyBeeps()
    {
        QFETCH(int, row);
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        if (row > 0) {
            ClickRow(row);
        }
        // BeepCount() is a running total, so the test compares it with its value just before the
        // click.
        const int beeps = BeepCount();
        Click(window_->editButton());
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(int(Ann().gamesPlayed), 7);
        // The beep is the whole answer: no message box may come up.
        QVERIFY(messages_->asked().isEmpty());
    }

    void aCorrectionWithoutACourseSlopeIsRefused()
    {
        auto course = OpenCourseFile(league_->folder()).Read(1).value();
        // The slope is the divisor of the differential, so with 0 no differential can be worked
        // out. The edit must stop with a message and leave the stored 90 alone.
        course.slope[kTotal] = 0;
        (void)OpenCourseFile(league_->folder()).Write(1, course);
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(1);
        TypeIntoEmptied(window_->scoreBox(), u"88"_s);
        Click(window_->editButton());
        QCOMPARE(messages_->texts(), QStringList{u"Enter Course Hole Pars/Ratings First!"_s});
        QCOMPARE(int(Ann().histScore[0]), 90);
    }

    void sortShowsTheLowestDifferentialFirstAndEditsTheGameShown()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        Click(window_->sortButton());
        // Seven games fill the first rows and the eighth cell is empty: slots without a game must
        // not sort to the top as differentials of 0.
        QCOMPARE(Column(1, 8), (QStringList{u"7.5"_s, u"9.8"_s, u"9.8"_s, u"11.1"_s, u"12"_s, u"13.3"_s,
                                            u"15.2"_s, QString()}));
        // Two games have 9.8. The one in slot 1, with score 85, stands before the one in slot 3,
        // with 92, so equal differentials keep their slot order.
        QCOMPARE(Row(2), (QStringList{u"12-08-26"_s, u"9.8"_s, u"85"_s, u"30"_s}));
        QCOMPARE(Row(5), (QStringList{u"12-01-26"_s, u"12"_s, u"88"_s, QString()}));  // no putts recorded
        QCOMPARE(int(Ann().histScore[0]), 90);  // the record stays in slot order

        ClickRow(1);  // 7.5, the game of 11-17-26 in slot 4
        TypeIntoEmptied(window_->scoreBox(), u"81"_s);
        Click(window_->editButton());
        // The edit must go to the slot behind the row shown. Were the row number taken for the
        // slot, the 81 would replace the 90 in slot 0, which the next check rules out.
        QCOMPARE(int(Ann().histScore[4]), 81);
        QCOMPARE(int(Ann().histScore[0]), 90);
    }

    void printWritesTheReportOutOfSightOfTheWindow()
    {
        const QString pdf = QString::fromStdString((league_->path() / "ann.pdf").string());
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        // Answers the printer dialogs for the test and sends the pages to the PDF file, so it must
        // exist before Print is clicked.
        ScriptedPrinterDialogs dialogs(pdf);
        bool hiddenWhilePrinting = false;
        // The window is back when the click returns, so whether it was hidden can only be recorded
        // from inside the setup dialog.
        dialogs.OnPrinterSetup([&] { hiddenWhilePrinting = !window_->isVisible(); });
        const int beeps = BeepCount();
        Click(window_->printButton());
        QCOMPARE(dialogs.setupsShown(), 1);
        QCOMPARE(dialogs.fontsShown(), 1);
        QVERIFY(hiddenWhilePrinting);
        QVERIFY(window_->isVisible());
        QCOMPARE(BeepCount(), beeps);
        QCOMPARE(PdfPageCount(pdf), 1);
        if (const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !folder.isEmpty()) {
            // QFile::copy does not overwrite, so a report left by an earlier run has to go first.
            QFile::remove(folder + u"/handicap_report.pdf"_s);
            QFile::copy(pdf, folder + u"/handicap_report.pdf"_s);
        }
    }

    // Under WHS each hole is held to net double bogey: the report has no ESC limit to show, in print
    // as in a saved file, and marks the differentials that count.
    void underWhsTheReportShowsNoEscLimit()
    {
        // The rules are switched before the window opens and loads the competition.
        league_->ChangeSettings([](SettingsRecord& s) { s.usgaRules = HandicapRules::Whs; });
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        const auto printed = league_->path() / "printed.pdf";
        {
            // The block ends the scripted printer dialogs before the save below, which is answered
            // by the scripted file dialog instead.
            ScriptedPrinterDialogs dialogs(QString::fromStdString(printed.string()));
            Click(window_->printButton());
        }
        const auto saved = league_->path() / "saved.pdf";
        ScriptedReportFiles files;
        files.Answer(QString::fromStdString(saved.string()), ReportFileKind::Pdf);
        Click(window_->saveButton());
        for (const auto& pdf : {printed, saved}) {
            const PdfFacts facts = ReadPdf(pdf);
            QCOMPARE(facts.pages, 1);
            const std::string& page = facts.pageTexts.at(0);
            // Text known to be on the page is looked for first. Otherwise a page whose text could
            // not be read would also pass the check that ESC is missing.
            QVERIFY2(page.find("GAMES:") != std::string::npos, page.c_str());
            QVERIFY2(page.find("ESC") == std::string::npos, page.c_str());
            // 7.5 is the lowest of the seven differentials, so it is among those that count and
            // carries the star.
            QVERIFY2(page.find("7.5*") != std::string::npos, page.c_str());
        }
        const auto cli = league_->path() / "cli.pdf";
        const auto run = RunCli(league_->path(), {"--today", "2026-12-22", "handicap-report", kLeague, "2",
                                                  "--pdf", cli.string()});
        QVERIFY2(run.exitCode == 0, run.err.c_str());
        // The window and quorvel-cli must write the same bytes for the same player, rules and
        // date.
        QVERIFY(ReadBytes(saved) == ReadBytes(cli));
    }

    void previewAndSaveAsGiveThePrintedPages()
    {
        const QString preview = QString::fromStdString((league_->path() / "preview.pdf").string());
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ScriptedPrinterDialogs dialogs(preview);
        Click(window_->previewButton());
        QCOMPARE(dialogs.previewsShown(), 1);
        // The preview must come up without the printer setup being asked for.
        QCOMPARE(dialogs.setupsShown(), 0);
        QCOMPARE(PdfPageCount(preview), 1);

        ScriptedReportFiles files;
        const auto saved = league_->path() / "ann.pdf";
        files.Answer(QString::fromStdString(saved.string()), ReportFileKind::Pdf);
        Click(window_->saveButton());
        // value(0) gives an empty value when nothing was offered, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(files.offeredKinds().value(0), QList<ReportFileKind>{ReportFileKind::Pdf});
        // The name is put together from the competition without its extension, the report, player
        // number 2 and the window's date.
        QCOMPARE(files.offeredNames().value(0), u"LEAGUE-handicap-report-2-2026-12-22.pdf"_s);
        const auto cli = league_->path() / "cli.pdf";
        const auto run = RunCli(league_->path(), {"--today", "2026-12-22", "handicap-report", kLeague, "2",
                                                  "--pdf", cli.string()});
        QVERIFY2(run.exitCode == 0, run.err.c_str());
        // Two empty results would compare equal, so the saved file is first shown to have content.
        QVERIFY(!ReadBytes(saved).empty());
        QVERIFY(ReadBytes(saved) == ReadBytes(cli));
        QCOMPARE(window_->tipLine()->text(), u" Saved in "_s + QString::fromStdString(saved.string()));
    }

    void aPlayerWithoutGamesBeepsAndPrintsNoSheet()
    {
        const QString pdf = QString::fromStdString((league_->path() / "zed.pdf").string());
        OpenWindow();
        ChoosePlayer(u"ZED ZERO"_s);
        ScriptedPrinterDialogs dialogs(pdf);
        const int beeps = BeepCount();
        Click(window_->printButton());
        // The setup dialog still comes up for a player without games. The beep follows, and no
        // page is written.
        QCOMPARE(dialogs.setupsShown(), 1);
        QCOMPARE(BeepCount(), beeps + 1);
        // PdfPageCount gives 0 for a file that does not exist as well as for one without pages, so
        // either outcome is accepted.
        QCOMPARE(PdfPageCount(pdf), 0);
        QVERIFY(window_->isVisible());
    }

    void aCancelledDialogPrintsNothing()
    {
        const QString pdf = QString::fromStdString((league_->path() / "ann.pdf").string());
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ScriptedPrinterDialogs dialogs(pdf);
        dialogs.CancelPrinterSetup();
        const int beeps = BeepCount();
        Click(window_->printButton());
        // Cancelling is silent, which sets it apart from the beep for a player without games.
        QCOMPARE(BeepCount(), beeps);
        QCOMPARE(PdfPageCount(pdf), 0);
        QVERIFY(window_->isVisible());
    }

    void exitAndEscapeClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("exit") << false;
        QTest::newRow("escape") << true;
    }

    void exitAndEscapeClose()
    {
        QFETCH(bool, escape);
        OpenWindow();
        EscapeOrExit(window_.get(), window_->exitButton(), escape);
        QVERIFY(!window_->isVisible());
        // The tip line must stop running together with the window.
        QVERIFY(!window_->tipLine()->running());
    }

    void tipsDescribeTheControls()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        const QString boxes = u"  Displays score and putts for editing. Clears if score is 0 "_s;
        // The order matters for the last entry: the exit button has no tip, so coming to it from
        // the print button shows that the old tip is cleared.
        const QList<std::pair<QWidget*, QString>> expected{
            {window_->playerList(), u"  Player Listing. Click to display scores"_s},
            {window_->grid()->viewport(), u"  Player differentials, etc. Click on row to edit"_s},
            {window_->scoreBox(), boxes},
            {window_->puttsBox(), boxes},
            {window_->editButton(), u"  Saves changes entered in the above text boxes "_s},
            {window_->sortButton(), u"  Sorts differentials from low to high  "_s},
            {window_->printButton(), u"  Prints all handicap indexes for the selected player "_s},
            {window_->exitButton(), QString()},
        };
        for (const auto& [control, tip] : expected) {
            // The real mouse pointer is moved and the tip line follows a little later, so each
            // text is waited for, up to two seconds.
            QCursor::setPos(control->mapToGlobal(control->rect().center()));
            QTRY_COMPARE_WITH_TIMEOUT(tips->text(), tip, 2000);
        }
    }

    void aLargerFontGrowsTheArrangement()
    {
        // The font is enlarged before the window is made, so the window is arranged for it from
        // the start.
        LargerFont larger(1.6);
        OpenWindow();
        // A chosen player fills the grid and the panels, so their texts are there when the
        // controls are checked for clipping.
        ChoosePlayer(u"ANN PAR"_s);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
    }

    void looksFinished()
    {
        OpenWindow();
        ChoosePlayer(u"ANN PAR"_s);
        ClickRow(2);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        // The pointer rests on the grid until its tip appears, so the screenshot shows the tip
        // line filled as well.
        QCursor::setPos(window_->grid()->viewport()->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_.get(), u"scores_handicaps_window"_s);
    }
};

QTEST_MAIN(ScoresHandicapsWindowTest)
#include "scores_handicaps_window_test.moc"
