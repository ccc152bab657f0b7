// A club league of 300 players: every window that lists or ranks the field still works and stays
// readable - the lists scroll and find a player as typed, the rankings show and print the whole field,
// group totals take all 75 foursomes, and the roster stops at the limit the settings give.

#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "gui/app/main_window.h"
#include "gui/common/player_find_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/spin_button.h"
#include "gui/common/work_progress.h"
#include "gui/competitions/selection_window.h"
#include "gui/players/player_roster_window.h"
#include "gui/players/scores_handicaps_window.h"
#include "gui/season/clear_update_window.h"
#include "gui_fixture.h"
#include "report_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// Opens windows of the league on one competition of 300 players and checks that lists, rankings,
// printing and the season update cope with the whole field. Before each test, init adds a course
// and the field to the league folder; Open then loads that competition and shows one window on it.
// The tests drive the window with keys and clicks, then compare what it shows with the shared
// state, with the file read back, or with what quorvel-cli prints for the same folder.
const std::string kLeague = "CLUB.REC";
// Several checks below depend on this number without naming it: names such as PLAYER 295, the find
// counts, and the 75 groups, which need a field that divides by 4.
constexpr int kField = 300;
constexpr CalendarDate kDay{2026, 12, 22};

// The find box hides rows instead of removing them, so count() stays at 300 and only the hidden
// flags tell what is left.
int ShownRows(const QListWidget* list)
{
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) {
        shown += list->isRowHidden(row) ? 0 : 1;
    }
    return shown;
}

}  // namespace

class ClubFieldTest : public QObject, private WindowFixture<QWidget> {
    Q_OBJECT

private:
    template <class Window, class... Args>
    std::unique_ptr<Window> Open(Args&&... args)
    {
        // The competition goes into state_ first, because the window is built from state_. The
        // other arguments are passed on as they are, so a window that takes no day opens with
        // none. The caller owns the window, which is destroyed at the end of the test, before
        // cleanup ends the fixture.
        LoadCompetition(kLeague);
        auto window = std::make_unique<Window>(league_->folder(), state_, std::forward<Args>(args)...);
        ShowActive(window.get());
        return window;
    }

    // Types into the find box over `list` and checks how many lines stay.
    static void Find(PlayerFindBox* box, const QString& typed, int lines, const QListWidget* list)
    {
        // A failed QVERIFY leaves only this helper, not the test that called it, so the lines
        // after the call still run.
        QVERIFY(box->isVisible());
        TypeIntoEmptied(box, typed);
        QCOMPARE(ShownRows(list), lines);
    }

    QString Pdf() const { return QString::fromStdString((league_->path() / "club.pdf").string()); }

private slots:
    // QTest calls this before each test function and again before each data row, so no test sees
    // the changes of another.
    void init()
    {
        StartFixture();
        league_->AddCourse("OAK HILLS");
        league_->AddField(kLeague, kField);
    }

    void cleanup() { EndFixture(); }

    void theMainWindowScrollsAndFindsAPlayer()
    {
        MainWindow window(league_->folder(), league_->Lock(), league_->Opened());
        window.SetToday(kDay);
        // The state is filled by hand before Open, as if the competition had been picked earlier.
        window.state().compFileName = kLeague;
        window.state().compCourseNo = 1;
        window.state().competitionLoaded = true;
        window.Open();
        WaitUntilActive(&window);
        QListWidget* list = window.playerList();
        QCOMPARE(list->count(), kField);
        // The scroll range is settled by layout events that may come after the window is active,
        // so the check is repeated until it holds.
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);

        // Ten lines also means that a low number is no match: a name written PLAYER 29 would be
        // the eleventh.
        Find(window.playerFindBox(), u"player 29"_s, 10, list);  // 290 to 299
        // Down takes the first player found, as the arrow keys in the list do: the keys stay in the list,
        // and Down again takes the next one found.
        PressKey(&window, Qt::Key_Down);
        QVERIFY(list->currentItem()->text().startsWith(u"PLAYER 290"_s));
        QCOMPARE(window.state().currentPlayer, 290);
        QCOMPARE(window.findChild<QLabel*>(u"playerName"_s)->text(), u"PLAYER 290"_s);
        QCOMPARE(Focused(&window), list);
        PressKey(&window, Qt::Key_Down);
        QCOMPARE(window.state().currentPlayer, 291);
        const auto other = list->findItems(u"PLAYER 295"_s, Qt::MatchStartsWith);
        QCOMPARE(other.size(), 1);
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(other[0]).center());
        QCOMPARE(window.state().currentPlayer, 295);

        TypeIntoEmptied(window.playerFindBox(), QString());
        QCOMPARE(ShownRows(list), kField);
    }

    void aShortRosterHasNoFindBox()
    {
        // The count of 3 below holds only because this call replaces the field that init made
        // instead of adding to it.
        league_->AddField(kLeague, 3);
        auto window = Open<PlayerRosterWindow>(kDay);
        QCOMPARE(window->playerList()->count(), 3);
        QVERIFY(!window->playerFindBox()->isVisible());
    }

    void theRosterListsFindsAndStopsAtTheLimit()
    {
        auto window = Open<PlayerRosterWindow>(kDay);
        QListWidget* list = window->playerList();
        QCOMPARE(list->count(), kField);
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(window->groupList()->count(), kField / 2);

        Find(window->playerFindBox(), u"player 15"_s, 10, list);  // 150 to 159
        const auto matches = list->findItems(u"PLAYER 157"_s, Qt::MatchExactly);
        QCOMPARE(matches.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(matches[0]).center());
        QCOMPARE(window->nameBox()->text(), u"PLAYER 157"_s);
        // Groups are filled four at a time in player order: (157 - 1) / 4 + 1 = 40, the group of
        // players 157 to 160.
        QCOMPARE(window->groupList()->currentText(), u" 40"_s);

        TypeIntoEmptied(window->nameBox(), u"late lou"_s);
        Click(window->addButton());
        QCOMPARE(messages_->texts(), QStringList{u"Maximum Players Reached"_s});
        // The file is opened again here, so the count shows that the refused player did not reach
        // the disk either.
        QCOMPARE(OpenCompetitionFile(league_->folder(), kLeague).Count(), kField);
    }

    void theScoresWindowOffersEveryPlayer()
    {
        auto window = Open<ScoresHandicapsWindow>(kDay);
        QCOMPARE(window->playerList()->count(), kField);
        // Rows count from 0, so row 299 is player 300.
        PickWithKeys(window->playerList(), kField - 1);
        QVERIFY(window->playerList()->currentText().startsWith(u"PLAYER 300"_s));
    }

    void groupTotalsShowAllSeventyFiveFoursomes_data()
    {
        QTest::addColumn<int>("competitionSteps");  // up the competition arrows from Standard
        QTest::addColumn<std::string>("competition");
        QTest::newRow("Standard") << 0 << std::string("standard");
        QTest::newRow("Callaway") << 1 << std::string("callaway");
        // The arrow is pressed three times here, one more than the next position after Callaway;
        // the competition at two steps has no row in this table.
        QTest::newRow("Quota Points") << 3 << std::string("quota");
        QTest::newRow("Hidden Hole") << 4 << std::string("hidden");
    }

    void groupTotalsShowAllSeventyFiveFoursomes()
    {
        QFETCH(int, competitionSteps);
        QFETCH(std::string, competition);
        const GridText expected = CliGrid(league_->path(), kLeague, competition, "totals", "gross");
        // A failed run of quorvel-cli reports itself in the caption. Without this check, the
        // failure would only show as a puzzling difference between rows.
        QVERIFY2(!expected.caption.startsWith(u"quorvel-cli failed"_s), qPrintable(expected.caption));
        auto window = Open<SelectionWindow>(kDay);
        for (int step = 0; step < competitionSteps; ++step) {
            Click(window->competitionSpin()->upArrow());
        }
        Click(window->groupSpin()->upArrow());  // Group Totals
        Click(window->continueButton());
        QVERIFY(window->displayWindow() != nullptr);
        const GridText shown = ShownGrid(window->displayWindow());
        QCOMPARE(shown.rows, expected.rows);
        int groups = 0;
        // Equal grids would not reveal a group missing from both sides, so the summary rows are
        // also counted: 300 / 4 = 75. Rows with fewer than three cells are passed over before
        // row[2] is read.
        for (const auto& row : shown.rows) {
            groups += row.size() > 2 && row[2].startsWith(u"SUMMARY GROUP"_s) ? 1 : 0;
        }
        QCOMPARE(groups, kField / 4);
        QVERIFY(window->displayWindow()->table()->verticalScrollBar()->maximum() > 0);
    }

    void placesOfThreeDigitsShowWhole_data()
    {
        QTest::addColumn<int>("netSteps");
        QTest::addColumn<int>("placeColumn");
        QTest::newRow("gross") << 0 << 0;
        // The net listing has its place in the second column, the gross listing in the first.
        QTest::newRow("net") << 1 << 1;
    }

    void placesOfThreeDigitsShowWhole()
    {
        QFETCH(int, netSteps);
        QFETCH(int, placeColumn);
        auto window = Open<SelectionWindow>(kDay);
        for (int step = 0; step < netSteps; ++step) {
            Click(window->sortSpin()->upArrow());
        }
        Click(window->continueButton());
        DisplayWindow* shown = window->displayWindow();
        QVERIFY(shown != nullptr);
        // value() gives an empty default when a row or column is missing, so a short grid fails
        // the comparison instead of crashing.
        QCOMPARE(ShownGrid(shown).rows.value(kField - 1).value(placeColumn), u" 300"_s);
        QCOMPARE(CutCells(shown->table()), QStringList());
    }

    // The arrow keys move about a grid; Tab goes on to the next control, however many rows it has.
    void tabLeavesTheGrids()
    {
        auto selection = Open<SelectionWindow>(kDay);
        Click(selection->continueButton());
        DisplayWindow* display = selection->displayWindow();
        QVERIFY(display != nullptr);
        WaitUntilActive(display);
        display->table()->setFocus();
        PressKey(display, Qt::Key_Tab);
        QCOMPARE(Focused(display), display->copyButton());
        display->close();
        // The first window is destroyed before the second opens, so the focus checked below can
        // only be in the scores window.
        selection.reset();

        auto scores = Open<ScoresHandicapsWindow>(kDay);
        scores->grid()->setFocus();
        PressKey(scores.get(), Qt::Key_Tab);
        QCOMPARE(Focused(scores.get()), scores->scoreBox());
    }

    void aPrintedListingRunsOverPagesAndCanBeCancelled()
    {
        ScriptedPrinterDialogs dialogs(Pdf());
        // With no delay the progress window appears at once, so the timer below finds it open. The
        // setting is shared by the whole program, which is why 500 is set again after the
        // cancelled job.
        WorkProgress::SetDelay(0);
        auto window = Open<SelectionWindow>(kDay);
        Click(window->printOption());
        Click(window->continueButton());
        const int pages = PdfPageCount(Pdf());
        // The text of quorvel-cli counts one unit a line; the printer's real lines are taller.
        const auto text =
            RunCli(league_->path(), {"--today", kToday, "report", kLeague, "--competition", "standard",
                                     "--group", "individual", "--basis", "gross", "--print"});
        // Form feeds stand between pages, so two of them mean three pages.
        const int textPages = static_cast<int>(std::count(text.out.begin(), text.out.end(), '\f')) + 1;
        QVERIFY2(textPages > 1 && pages >= textPages, qPrintable(u"%1 %2"_s.arg(textPages).arg(pages)));

        // Cancel at the first page break, as the second page begins: the job is given up and the window is
        // back as it was.
        QTimer::singleShot(0, this, [] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            QVERIFY(progress != nullptr);
            QCOMPARE(progress->labelText(), u"Printing page 2"_s);
            progress->cancel();
        });
        // The first PDF is removed so that the page count below cannot come from the finished job.
        std::filesystem::remove(league_->path() / "club.pdf");
        Click(window->continueButton());
        WorkProgress::SetDelay(500);
        QVERIFY(PdfPageCount(Pdf()) < pages);
        QVERIFY(window->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr ||
                qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) == nullptr);
    }

    void theSeasonUpdateStoresEveryRound()
    {
        auto window = Open<ClearUpdateWindow>();
        const auto file = OpenCompetitionFile(league_->folder(), kLeague);
        // The scores are read before the update, so the season totals are compared with what the
        // round held beforehand. The last player is the one a run that stopped early would miss.
        const PlayerRecord last = file.Read(kField).value();
        ClickAnswering(window->continueButton(), *messages_, {MessageAnswer::Yes, MessageAnswer::Yes});
        QCOMPARE(file.Read(kField)->seasonGross[0], std::round(last.grossScore));
        QCOMPARE(file.Read(kField)->seasonNet[0], std::round(last.netScore));
        QCOMPARE(state_.playerCount, kField);
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(ClubFieldTest)
#include "club_field_test.moc"
