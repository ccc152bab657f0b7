// The layouts of the Skins, Match Play, group total and season reports that only a larger field or
// other settings show (their whole output on the sample league is in report_golden_test.cpp).

#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "report_run.h"

namespace quorvel {
namespace {

// Lines of a printed run, page breaks included.
std::vector<std::string> PrintedLines(test::LeagueFixture& league, CompType type, GroupMethod group,
                                      SortBasis basis = SortBasis::Gross)
{
    // The ASSERT macros need a function returning void, so a failed status is recorded here
    // without stopping the test.
    const auto run = test::RunSelection(league, {type, group, basis, OutputMode::Print});
    EXPECT_TRUE(run->status.ok());
    return run->printer.lines();
}

// A field of 60 players in 20 threesomes, every one in play with a round.
test::LeagueFixture LargeField()
{
    test::LeagueFixture league;
    for (int i = 0; i < 60; ++i) {
        test::Holes overPar{};
        for (std::size_t h = 0; h < kHoles; ++h) {
            // Modulo 4, seven is 3 and five is 1, so the strokes over par climb by one a hole and
            // wrap after 3: player 0 starts at 0, player 1 at 3, player 2 at 2. Players four apart
            // have identical cards, so ties are plentiful.
            overPar[h] = static_cast<int>((static_cast<std::size_t>(i) * 7 + h * 5) % 4);
        }
        // Integer division puts players 0 to 2 in group 1 and 57 to 59 in group 20. Groups count
        // from 1, as 0 stands for no group.
        league.AddPlayer("PLAYER " + std::to_string(i + 1), i / 3 + 1, i % 20,
                         test::Relative(league.course, overPar));
    }
    return league;
}

TEST(GroupTotalsPrint, LaterPagesHaveTheirOwnHeadings)
{
    auto league = LargeField();
    const auto lines = PrintedLines(league, CompType::BestBall, GroupMethod::GroupTotals);
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    EXPECT_EQ(lines[1], " NAME                                                               GRS HC NET");
    // A later page opens straight with its heading, where the first page has one line above it,
    // and NAME is set in by three columns instead of one.
    EXPECT_EQ(*(feed + 1), "   NAME                                                             GRS HC NET");
    EXPECT_EQ(*(feed + 2), "   ----                                                             --- -- ---");
    // The text printer's lines are one unit each: the page fills after the line at position 53.
    EXPECT_EQ(feed - lines.begin(), 51);
}

TEST(MatchPlayPrint, PagesBreakAfterPositionFiftyFourWithTheHeadingsAgain)
{
    auto league = LargeField();
    const auto lines = PrintedLines(league, CompType::MatchPlay, GroupMethod::Individual);
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    EXPECT_EQ(feed - lines.begin(), 52);
    EXPECT_EQ(*(feed + 1), "   GR  NT NAME                              GRS    NET");
    // Two lines separate the feed from player number 50: the first page took 49 players and 3
    // other lines, which makes the 52 before the feed. The last 11 players fit on the second page,
    // hence the single feed.
    EXPECT_EQ((feed + 3)->substr(0, 5), "   50");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
}

TEST(SkinsPrint, WithinGroupsRunsOnToTheNextPageWithTheHeadings)
{
    auto league = LargeField();
    const auto lines = PrintedLines(league, CompType::Skins, GroupMethod::WithinGroups);
    // Twenty blocks, each with its title line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("  QUORVEL  VER 2 SKINS IN GROUP");
                            }),
              20);
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    EXPECT_EQ(*(feed + 1), "  HOLE  NAME                                 GRS    NET");
}

TEST(SkinsPrint, WithinGroupsWithoutGroupsPrintsNothing)
{
    auto league = test::SampleLeague();
    for (auto& player : league.players) {
        player.group = 0;
    }
    const auto run = test::RunSelection(
        league, {CompType::Skins, GroupMethod::WithinGroups, SortBasis::Gross, OutputMode::Print});
    // Players without a group belong to no block, so not even a heading goes out, yet the run must
    // still end the print job.
    EXPECT_TRUE(run->printer.lines().empty());
    EXPECT_TRUE(run->printer.ended());
}

// One setting of the round list and the lines it must give. In the cases below, 26 breaks the list
// after round 13, 12 lets it run on in one line, and 5 leaves out rounds 14 to 20 while the totals
// still count them.
struct WrapCase {
    int roundListWrap;
    std::vector<std::string> figureLines;  // of the first player listed
};

class SeasonRoundList : public ::testing::TestWithParam<WrapCase> {};

TEST_P(SeasonRoundList, WrapsOrCutsTheRoundFigures)
{
    test::LeagueFixture league;
    league.AddPlayer("WREN", 1, 0, test::Relative(league.course, {}));
    PlayerRecord& p = league.players[0];
    for (std::size_t k = 0; k < 20; ++k) {
        // A round of 0 is skipped in the list without leaving a gap, so 71 is followed directly by
        // 73, the figure of round 4.
        p.seasonGross[k] = k == 2 ? 0 : 70 + static_cast<double>(k);  // round 3 missed
        p.seasonGrossSum += p.seasonGross[k];
    }
    p.seasonNetSum = p.seasonGrossSum;
    league.settings.roundListWrap = static_cast<std::int16_t>(GetParam().roundListWrap);
    const auto lines = PrintedLines(league, CompType::Standard, GroupMethod::MultipleRounds);
    // Three lines precede the player's name line. A wrong count stops the test before the loop can
    // index past the end.
    ASSERT_EQ(lines.size(), 4 + GetParam().figureLines.size());
    EXPECT_EQ(lines[3], "    1      WREN");
    for (std::size_t i = 0; i < GetParam().figureLines.size(); ++i) {
        EXPECT_EQ(lines[4 + i], GetParam().figureLines[i]) << "line " << i;
    }
}

// Thirteen rounds but twelve figures, as round 3 was missed. The text is 57 characters long, so 6
// blanks bring the totals to column 64; the second line of the wrapped list has 37 and needs 26.
const std::string kFirstThirteen = "           70  71  73  74  75  76  77  78  79  80  81  82";
// The figures 70 to 89 add up to 1590, less the missed 72 gives 1518, and the test sets net equal
// to gross.
const std::string kTotals = " 1518  1518";

INSTANTIATE_TEST_SUITE_P(
    Wraps, SeasonRoundList,
    ::testing::Values(WrapCase{26,
                               {kFirstThirteen,
                                "           83  84  85  86  87  88  89" + std::string(26, ' ') + kTotals}},
                      // Past column 64 the totals follow the figures directly.
                      WrapCase{12, {kFirstThirteen + "  83  84  85  86  87  88  89 " + kTotals}},
                      WrapCase{5, {kFirstThirteen + std::string(6, ' ') + kTotals}}),
    [](const ::testing::TestParamInfo<WrapCase>& param) {
        return "Wrap" + std::to_string(param.param.roundListWrap);
    });

TEST(SeasonReport, CallawayRefreshesTheRoundFiguresOnly)
{
    auto league = test::SampleLeagueWithSeason();
    // Copied first because the run writes its Callaway figures into the league's own players.
    const auto before = league.players;
    const auto run = test::RunSelection(
        league, {CompType::Callaway, GroupMethod::MultipleRounds, SortBasis::Gross, OutputMode::Display});
    ASSERT_TRUE(run->status.ok());
    EXPECT_GT(league.players[0].callawayNet, 0);
    EXPECT_EQ(league.players[0].seasonCallawaySum, before[0].seasonCallawaySum);
    EXPECT_EQ(run->grid->caption(), "Gross Sort -  Callaway Totals  Season ");
    // Callaway ranks by net even though the selection and the caption say gross, so the position
    // goes in the net column and the gross one stays blank.
    EXPECT_EQ(run->grid->Cell(1, kGrossPosition), "") << "listed by net";
    EXPECT_EQ(run->grid->Cell(1, kNetPosition), "1");
}

// The printed lines of a run, made on this process's processors and again on one of them alone.
std::pair<std::vector<std::string>, std::vector<std::string>> PrintedHereAndOnOneProcessor(
    test::LeagueFixture& league, CompType type, GroupMethod group, SortBasis basis)
{
    cpu_set_t all;
    EXPECT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first processor this process may use, as processor 0 need not be among them.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    auto lines = PrintedLines(league, type, group, basis);
    // Process id 0 means the calling thread. Threads it starts from now on inherit the mask, so
    // they are held to the one processor too, until the full mask is restored below.
    EXPECT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    auto alone = PrintedLines(league, type, group, basis);
    EXPECT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    return {std::move(lines), std::move(alone)};
}

// A league large enough that its lines are laid out on several threads prints as on one processor.
TEST(SeasonReport, LargeLeaguePrintsAsOnOneProcessor)
{
    test::LeagueFixture league;
    league.players.resize(5000);
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        p.name = "PLAYER " + std::to_string(i + 1);
        for (std::size_t k = 0; k < 20; ++k) {
            // Player i misses the round at index i % 20, and the others range from 70.5 to 99.5:
            // player 0 misses the first and has 73.5 in the second.
            p.seasonGross[k] = k == i % 20 ? 0 : 70.5 + static_cast<double>((i * 7 + k * 3) % 30);
            p.seasonGrossSum += p.seasonGross[k];
        }
        // Takes 0 to 39 off, so that sorting by net gives another order than sorting by gross.
        p.seasonNetSum = p.seasonGrossSum - static_cast<double>(i % 40);
    }
    for (const int wrap : {26, 12}) {
        league.settings.roundListWrap = static_cast<std::int16_t>(wrap);
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            const auto [lines, alone] =
                PrintedHereAndOnOneProcessor(league, CompType::Standard, GroupMethod::MultipleRounds, basis);
            EXPECT_EQ(lines, alone) << "wrap " << wrap;
            // Each player takes a name line plus two lines of figures at wrap 26 or one at wrap
            // 12, so 15000 or 10000 lines, and the headings come on top.
            EXPECT_GT(lines.size(), (wrap == 26 ? 3 : 2) * league.players.size());
        }
    }
}

// The whole field's Match Play lines are formatted on several threads: numbered in ranking order
// all the same.
TEST(MatchPlayPrint, LargeFieldPrintsAsOnOneProcessor)
{
    test::LeagueFixture league;
    constexpr int kPlayers = 5000;
    for (int i = 0; i < kPlayers; ++i) {
        test::Holes overPar{};
        for (std::size_t h = 0; h < kHoles; ++h) {
            overPar[h] = static_cast<int>((static_cast<std::size_t>(i) * 7 + h * 5) % 4);
        }
        league.AddPlayer("PLAYER " + std::to_string(i + 1), i / 4 + 1, i % 20,
                         test::Relative(league.course, overPar));
    }
    for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
        const auto [lines, alone] =
            PrintedHereAndOnOneProcessor(league, CompType::MatchPlay, GroupMethod::Individual, basis);
        EXPECT_EQ(lines, alone);
        const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
            return line.find("PLAYER") != std::string::npos;
        });
        ASSERT_NE(last, lines.rend());
        // The first ten characters hold the positions and end before the name, whose digits must
        // not be read. stoi skips blanks, so it finds the number in the gross or the net column.
        // Equal cards do not share a number, so the last is 5000.
        EXPECT_EQ(std::stoi(last->substr(0, 10)), kPlayers) << *last;
    }
}

TEST(FurtherReports, EmptyCompetitionBeepsForSkinsAndMatchPlayOnly)
{
    struct Expect {
        CompType type;
        GroupMethod group;
        bool beeps;
    };
    for (const Expect e : {Expect{CompType::Skins, GroupMethod::Individual, true},
                           Expect{CompType::MatchPlay, GroupMethod::WithinGroups, true},
                           Expect{CompType::BestBall, GroupMethod::GroupTotals, false},
                           Expect{CompType::Standard, GroupMethod::MultipleRounds, false}}) {
        test::LeagueFixture league;
        PlayerRecords none;
        TextPrinter printer;
        DisplayGrid grid(0);
        ReportContext context{.selection = {e.type, e.group, SortBasis::Gross, OutputMode::Print},
                              .players = none,
                              .course = league.course,
                              .settings = league.settings,
                              .today = {2026, 12, 22},
                              .printer = &printer,
                              .grid = &grid};
        // An empty competition is no error: the run succeeds and prints nothing, not even
        // headings, so the beep is what tells these reports apart.
        ASSERT_TRUE(FindReport(context.selection)->run(context).ok());
        EXPECT_EQ(context.beeped, e.beeps);
        EXPECT_TRUE(printer.lines().empty());
    }
}

}  // namespace
}  // namespace quorvel
