// A season of the demo league under the World Handicap System, typed into "Score Entry" in one folder
// and entered with quorvel-cli round in another: the files come out the same, byte for byte.

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>

#include "cli_runner.h"
#include "core/entry/player_list.h"
#include "gui/app/main_window.h"
#include "gui/entry/score_grid_widget.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// Plays the same generated rounds twice, through MainWindow in one league folder and through
// RunCli in the other, and compares the files left behind. Scores and Statistics depend only on
// their arguments, so both ways get the same figures without storing them. Each week sets the PCC
// in both folders, types all rounds, enters them again by command and then runs the season update
// on both. Both folders must go through the same steps with the same dates, or the files differ
// for reasons that have nothing to do with entry.
constexpr int kPlayers = 8;

// The same date in two forms, day for the window and iso for the command line's --today; the two
// must agree.
struct Week {
    CalendarDate day;
    std::string iso;
    int pcc;  // the settings' PCC for the day
};

// The PCC values cover the three forms of the window's label: empty for 0, a plus sign for 2 and a
// minus sign for -1.
const Week kWeeks[] = {{{2026, 5, 7}, "2026-05-07", 0},
                       {{2026, 5, 14}, "2026-05-14", 2},
                       {{2026, 5, 21}, "2026-05-21", -1},
                       {{2026, 5, 28}, "2026-05-28", 0}};

// Player n's scores in week w: par-relative figures that vary from player to player and week to week,
// with now and then a blow-up hole that net double bogey caps; in the third week player 5 plays the
// front nine only.
std::vector<int> Scores(const CourseRecord& course, int week, int player)
{
    // Weeks count from 0, so 2 is the third week.
    const int holes = week == 2 && player == 5 ? 9 : kHoles;
    std::vector<int> scores;
    for (int h = 0; h < holes; ++h) {
        // Gives 0 to 3 over par: player 1 in week 0 gets 3 on the first hole (3 % 4) and 2 on the
        // second (10 % 4).
        int over = (h * 7 + player * 3 + week * 5) % 4;
        // Strikes once or twice in eighteen holes. For player 1 in week 0 it is h = 10, where 1
        // over becomes 5 over.
        if ((h + player + week) % 11 == 0) {
            over += 4;
        }
        // Player 7 gets one stroke less on every other hole, so he can also make birdies.
        scores.push_back(course.par[static_cast<std::size_t>(h)] + over -
                         (player == 7 && h % 2 == 0 ? 1 : 0));
    }
    return scores;
}

// Fairways, sand saves, greens and putts of player n in week w.
std::array<int, 4> Statistics(int week, int player)
{
    // The order is that of the window's statistic boxes 0 to 3 and of --fh, --ss, --gr and --pt.
    // Player 8 in week 3 gets 4, 1, 7 and 39.
    return {player % 7 + 3, (player + week) % 2, player % 5 + 4, 28 + player + week};
}

std::string CommaList(const std::vector<int>& scores)
{
    std::string list;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        list += (i == 0 ? "" : ",") + std::to_string(scores[i]);
    }
    return list;
}

// Keyed by bare file name, so that folders with different paths can be matched. Lock files are
// left out, since they are no part of the league's records.
std::map<std::string, Bytes> FilesOf(const std::filesystem::path& folder)
{
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".lock") {
            files[entry.path().filename().string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

}  // namespace

class WhsSeasonTest : public QObject {
    Q_OBJECT

private:
    // Clicks player `number` in the list, types his round hole by hole and saves it.
    static void TypeRound(MainWindow* window, int number, const std::vector<int>& scores,
                          const std::array<int, 4>& statistics)
    {
        QListWidget* list = window->playerList();
        for (int row = 0; row < list->count(); ++row) {
            // The row is found by the number in its text, so the order of the list does not
            // matter.
            if (PlayerNumberFromLine(list->item(row)->text().toStdString()) == number) {
                // A list takes its clicks on the viewport, and visualItemRect gives the row in
                // viewport coordinates.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
            }
        }
        // Only the first box is focused by hand; after each score the grid has to move on by
        // itself, which the loop checks before typing the next one.
        window->scoreGrid()->holeBox(0)->setFocus();
        for (std::size_t h = 0; h < scores.size(); ++h) {
            QCOMPARE(Focused(window), window->scoreGrid()->holeBox(static_cast<int>(h)));
            TypeKeys(window, QString::number(scores[h]));
        }
        for (int box = 0; box < 4; ++box) {
            TypeOver(window->scoreGrid()->statBox(box),
                     QString::number(statistics[static_cast<std::size_t>(box)]));
        }
        Click(window->saveButton());
        // An emptied first box shows that the save went through and the grid is ready for the next
        // player.
        QCOMPARE(window->scoreGrid()->holeBox(0)->text(), QString());
    }

private slots:
    void aSeasonTypedOnTheWindowWritesWhatTheRoundCommandWrites()
    {
        LeagueFolder typed;
        LeagueFolder commanded;
        for (LeagueFolder* league : {&typed, &commanded}) {
            league->CopyDemoLeague();
            QCOMPARE(RunCli(league->path(), {"settings", "handicapRules=WHS"}).exitCode, 0);
            QCOMPARE(
                RunCli(league->path(), {"season", kDemoCompetition, "--update", "--clear-scores"}).exitCode,
                0);
        }
        // Course 1 is also the course set in the window's state below. Both folders hold the same
        // demo league, so one reading serves both.
        const CourseRecord course = OpenCourseFile(typed.folder()).Read(1).value();
        for (int w = 0; w < static_cast<int>(std::size(kWeeks)); ++w) {
            const Week& week = kWeeks[w];
            for (LeagueFolder* league : {&typed, &commanded}) {
                const std::string pcc = "pcc=" + std::to_string(week.pcc);
                QCOMPARE(RunCli(league->path(), {"settings", pcc}).exitCode, 0);
            }
            {
                QPointer<MainWindow> window = new MainWindow(typed.folder(), typed.Lock(), typed.Opened());
                window->SetToday(week.day);
                // Competition, course and loaded flag go straight into the state and have to be
                // there before Open().
                window->state().compFileName = kDemoCompetition;
                window->state().compCourseNo = 1;
                window->state().competitionLoaded = true;
                window->Open();
                WaitUntilActive(window);
                // QString's arg writes the minus sign itself, so only positive values need one
                // added: 2 shows as "PCC +2", -1 as "PCC -1".
                const QString shownPcc =
                    week.pcc == 0 ? QString()
                                  : u"PCC %1%2"_s.arg(week.pcc > 0 ? u"+"_s : QString()).arg(week.pcc);
                QCOMPARE(window->findChild<QLabel*>(u"pccLabel"_s)->text(), shownPcc);
                for (int n = 1; n <= kPlayers; ++n) {
                    TypeRound(window, n, Scores(course, w, n), Statistics(w, n));
                }
                // The window was given the folder's lock, so it has to go before the season
                // command works on that folder and before next week's window asks for the lock
                // again.
                delete window;
            }
            for (int n = 1; n <= kPlayers; ++n) {
                const auto stats = Statistics(w, n);
                const auto run = RunCli(commanded.path(),
                                        {"--today", week.iso, "round", kDemoCompetition, std::to_string(n),
                                         "--holes", CommaList(Scores(course, w, n)), "--fh",
                                         std::to_string(stats[0]), "--ss", std::to_string(stats[1]), "--gr",
                                         std::to_string(stats[2]), "--pt", std::to_string(stats[3])});
                QCOMPARE(run.exitCode, 0);
            }
            for (LeagueFolder* league : {&typed, &commanded}) {
                QCOMPARE(RunCli(league->path(), {"--today", week.iso, "season", kDemoCompetition, "--update",
                                                 "--clear-scores"})
                             .exitCode,
                         0);
            }
        }
        const auto typedFiles = FilesOf(typed.path());
        // Equal counts, together with at() below, which throws for a missing name, mean that both
        // folders hold the same file names.
        QCOMPARE(typedFiles.size(), FilesOf(commanded.path()).size());
        for (const auto& [name, bytes] : FilesOf(commanded.path())) {
            const Bytes& shown = typedFiles.at(name);
            // This form of std::mismatch stops at the end of the shorter file, so both ends are
            // checked: if one file is 96 bytes and matches the start of a 100-byte one, they
            // differ at byte 96.
            const auto differ = std::mismatch(shown.begin(), shown.end(), bytes.begin(), bytes.end());
            QVERIFY2(differ.first == shown.end() && differ.second == bytes.end(),
                     qPrintable(u"%1 differs at byte %2"_s.arg(QString::fromStdString(name))
                                    .arg(differ.first - shown.begin())));
        }
        // The season went through the WHS rules: fourteen games each, differentials with the PCC.
        const PlayerRecord five = typed.Player(kDemoCompetition, 5);
        QCOMPARE(int(five.gamesPlayed), 14);
        // Entry 1 is the round before the latest. Player 5's nine holes come to 17 over par that
        // week, well below 60, which a full round would pass.
        QVERIFY(five.histScore[1] > 0 && five.histScore[1] < 60);  // the nine-hole round of the third week
    }
};

QTEST_MAIN(WhsSeasonTest)
#include "whs_season_test.moc"
