// What the listings and group totals do beyond their golden files: numbering, separators, the
// front-nine sum, the double-par note, a cancelled printer and the records they change.

#include <gtest/gtest.h>

#include <random>

#include "core/competitions/ranking.h"
#include "core/competitions/report_dispatch.h"
#include "core/reports/text_printer.h"
#include "league_fixture.h"

namespace quorvel {
namespace {

// What one report leaves behind: printed lines, display cells, and whether it changed the players
// or the settings.
struct ReportRun {
    TextPrinter printer;
    DisplayGrid grid{12};
    bool playersChanged = false;
    bool settingsChanged = false;
};

// Looks up the route for a selection and runs it on the league itself, so changes to the records
// remain for the caller to check. Results go out through run because an ASSERT needs a function
// that returns nothing. A failed ASSERT leaves only this helper; the calling test carries on.
void RunSelection(test::LeagueFixture& league, const ReportSelection& selection, ReportRun& run,
                  Printer* printer = nullptr)
{
    ReportContext context{.selection = selection,
                          .players = league.players,
                          .course = league.course,
                          .settings = league.settings,
                          .today = {1999, 12, 21},
                          .printer = printer != nullptr ? printer : &run.printer,
                          .grid = &run.grid};
    const ReportRoute* route = FindReport(selection);
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(route->run(context).ok());
    // The context is local, so its flags have to be copied out before it goes.
    run.playersChanged = context.playersChanged;
    run.settingsChanged = context.settingsChanged;
}

// Everybody plays to par, so equal totals leave the players in record order. Group 1 holds records
// 1, 3 and 5 and group 3 holds 4 and 6, mixed so that a listing has to gather them. Group 2 is
// empty, and record 2 sits in group 0.
test::LeagueFixture GroupedLeague()
{
    test::LeagueFixture league;
    const auto& c = league.course;
    const test::Holes par{};
    league.AddPlayer("G1 A", 1, 0, test::Relative(c, par));
    league.AddPlayer("G0 NOBODY", 0, 0, test::Relative(c, par));
    league.AddPlayer("G1 B", 1, 0, test::Relative(c, par));
    league.AddPlayer("G3 A", 3, 0, test::Relative(c, par));
    league.AddPlayer("G1 C", 1, 0, test::Relative(c, par));
    league.AddPlayer("G3 B", 3, 0, test::Relative(c, par));
    return league;
}

TEST(ListingTest, WithinGroupsNumbersOnAcrossGroupsAndSeparatesEachGroup)
{
    for (const auto type : {CompType::Standard, CompType::QuotaPoints}) {
        auto league = GroupedLeague();
        ReportRun run;
        RunSelection(league, {type, GroupMethod::WithinGroups, SortBasis::Gross, OutputMode::Display}, run);
        // Group 1 (rows 1-3), its empty row, group 2 has nobody but its empty row (5), group 3 (6-7).
        const std::vector<std::pair<std::string, std::string>> rows = {
            {" 1", " G1 A"}, {" 2", " G1 B"}, {" 3", " G1 C"}, {"", ""},
            {"", ""},        {" 4", " G3 A"}, {" 5", " G3 B"}};
        // Three players, an empty row, the empty row of group 2 and two players make 7; the end of
        // group 3 adds no used row.
        ASSERT_EQ(run.grid.LastUsedRow(), 7) << CompTypeCaption(type);
        for (int row = 1; row <= 7; ++row) {
            EXPECT_EQ(run.grid.Cell(row, kGrossPosition), rows[static_cast<std::size_t>(row) - 1].first);
            EXPECT_EQ(run.grid.Cell(row, kPlayerColumn), rows[static_cast<std::size_t>(row) - 1].second);
        }
    }
}

// Within groups, each group's players come in ranking order, group after group from 1 to the highest
// (an end for every number), and players of group 0 or below never come.
TEST(ListingTest, WithinGroupsWalkIsTheRankingSortedStablyByGroup)
{
    // The fixed seed repeats the same data on each run with the same standard library.
    std::mt19937 random(20261223);
    // Includes -1 and 0, whose players must not turn up in the walk.
    std::uniform_int_distribution<int> group(-1, 9);
    // Eleven possible values for 200 players force many ties, without which the stable order would
    // go untested.
    std::uniform_int_distribution<int> value(60, 70);
    PlayerRecords players(200);
    Ranking ranking;
    for (std::size_t n = 0; n < players.size(); ++n) {
        players[n].group = static_cast<std::int16_t>(group(random));
        // Leaves out players 0, 13, 26 and so on up to 195, 16 in all, so 184 entries are ranked.
        if (n % 13 != 0) {
            ranking.push_back({static_cast<double>(value(random)), static_cast<int>(n) + 1});
        }
    }
    // Sorting comes before the resize, so the 16 empty entries added next stay behind the ranked
    // ones.
    SortAscending(ranking);
    ranking.resize(players.size());  // the empty entries at the end, as the reports leave them

    std::vector<std::pair<int, int>> expected;  // (group, record number); record 0 ends a group
    // The expected walk is built the slow, plain way, with one pass over the whole ranking for
    // each group number. Ranking order within a group then follows by itself, and a group without
    // players still gets its end mark.
    for (int g = 1; g <= HighestGroup(players); ++g) {
        for (const auto& entry : ranking) {
            if (!entry.empty() && players[static_cast<std::size_t>(entry.recordNo) - 1].group == g) {
                expected.emplace_back(g, entry.recordNo);
            }
        }
        expected.emplace_back(g, 0);
    }
    std::vector<std::pair<int, int>> walked;
    // The first callback receives each player's entry, the second the number of a group that has
    // ended. Both write to the same list, so their order relative to each other is compared too.
    // Record numbers start at 1, which keeps 0 free as the end mark.
    WalkWithinGroups(
        ranking, players,
        [&](const RankingEntry& entry) {
            walked.emplace_back(players[static_cast<std::size_t>(entry.recordNo) - 1].group, entry.recordNo);
        },
        [&](int g) { walked.emplace_back(g, 0); });
    EXPECT_EQ(walked, expected);
}

TEST(ListingTest, FrontNineSumOnlyWhenTheFrontNineWasPlayed)
{
    test::LeagueFixture league;
    const auto& c = league.course;
    league.AddPlayer("BACK NINE", 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 4, 5, 4, 4, 3, 5, 4});
    league.AddPlayer("FULL ROUND", 1, 0, test::Relative(c, {}));
    ReportRun run;
    RunSelection(league, {CompType::Standard, GroupMethod::Individual, SortBasis::Net, OutputMode::Print},
                 run);
    const auto& lines = run.printer.lines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[3], "        1  BACK NINE");
    // Holes 1-9 blank and no front sum; the totals still stand under GRS and NET.
    EXPECT_EQ(lines[4], std::string(36, ' ') + "  4  3  4  5  4  4  3  5  4      36     36");
    // The front sum takes four columns, so the back nine ends at column 67 here and at 63 in the
    // line without it. That line has four more blanks before its gross total, and both totals end
    // at columns 71 and 78 in either case.
    EXPECT_EQ(lines[6], "           4  4  3  5  4  4  3  4  5  36  4  3  4  5  4  4  3  5  4  72     72");
    EXPECT_EQ(lines.size(), 7u) << "a net listing has no hole statistics";
    EXPECT_FALSE(run.settingsChanged);
}

TEST(ListingTest, CallawayNotesTheDoubleParReductionAndSkipsPlayersOutOfPlay)
{
    test::LeagueFixture league;
    const auto& c = league.course;
    // Six over on the third hole, a par 3, is a 9. Double par is 6, so the reduction is 9 - 6 = 3.
    league.AddPlayer("TRIPLE", 1, 0,
                     test::Relative(c, {0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    league.AddPlayer("ABSENT", 1, 0, test::Relative(c, {}), "N");
    ReportRun run;
    RunSelection(league, {CompType::Callaway, GroupMethod::Individual, SortBasis::Gross, OutputMode::Print},
                 run);
    EXPECT_EQ(run.printer.lines()[3], "    1      TRIPLE" + std::string(50, ' ') + " RED:  3");
    for (const auto& line : run.printer.lines()) {
        EXPECT_EQ(line.find("ABSENT"), std::string::npos);
    }
    // The reduction is stored in the player's record, which is why a listing reports the players
    // as changed.
    EXPECT_TRUE(run.playersChanged);
    EXPECT_TRUE(run.settingsChanged) << "a printed gross listing keeps its hole averages";
    EXPECT_EQ(league.players[0].doubleParReduction, 3);
}

TEST(ListingTest, DisplayWritesOnlyItsOwnCells)
{
    auto league = GroupedLeague();
    ReportRun run;
    // Two cells from before the run: one in a row below this listing, one in a column of row 1
    // that a gross listing does not fill. Both have to survive.
    run.grid.SetCell(20, kPlayerColumn, "EARLIER REPORT");
    run.grid.SetCell(1, kNetPosition, "9");
    RunSelection(league, {CompType::Standard, GroupMethod::Individual, SortBasis::Gross, OutputMode::Display},
                 run);
    EXPECT_EQ(run.grid.Cell(20, kPlayerColumn), "EARLIER REPORT");
    EXPECT_EQ(run.grid.Cell(1, kNetPosition), "9");
    EXPECT_EQ(run.grid.Cell(1, kGrossPosition), " 1");
    EXPECT_EQ(run.grid.caption(), "Gross Sort -  Standard  Individual");
}

// Acts as a printer whose choice was cancelled: the document does not begin. All else is the text
// printer's, so anything printed in spite of that would show up in its lines.
class CancellingPrinter : public TextPrinter {
public:
    bool BeginDocument() override { return false; }
};

TEST(ListingTest, CancelledPrinterChoicePrintsNothing)
{
    const ReportSelection selections[] = {
        {CompType::Standard, GroupMethod::Individual, SortBasis::Gross, OutputMode::Print},
        {CompType::Callaway, GroupMethod::GroupTotals, SortBasis::Net, OutputMode::Print},
        {CompType::QuotaPoints, GroupMethod::GroupTotals, SortBasis::Gross, OutputMode::Print},
        {CompType::QuotaPoints, GroupMethod::Individual, SortBasis::Net, OutputMode::Print},
    };
    for (const auto& selection : selections) {
        // A fresh league for each selection, since a report may write to the records.
        auto league = GroupedLeague();
        ReportRun run;
        CancellingPrinter printer;
        RunSelection(league, selection, run, &printer);
        EXPECT_TRUE(printer.lines().empty());
        // A document that was not begun must not be ended either.
        EXPECT_FALSE(printer.ended());
    }
}

TEST(ListingTest, GroupTotalsReportOnlyGroupsWithATotal)
{
    test::LeagueFixture league;
    const auto& c = league.course;
    // Group 1 has a member without a score and group 3 one who is out of play. Neither group may
    // leave a name, a summary or an empty row.
    league.AddPlayerWithoutScore("G1 NO SCORE", 1);
    league.AddPlayer("G2 A", 2, 0, test::Relative(c, {}));
    league.AddPlayer("G4 A", 4, 0, test::Relative(c, {}));
    league.AddPlayer("G3 AWAY", 3, 0, test::Relative(c, {}), "N");
    for (const auto type : {CompType::HiddenHole, CompType::QuotaPoints}) {
        // Both competitions run on the same league, but each needs its own grid, as a report
        // leaves earlier cells standing.
        ReportRun run;
        RunSelection(league, {type, GroupMethod::GroupTotals, SortBasis::Gross, OutputMode::Display}, run);
        std::vector<std::string> names;
        for (int row = 1; row <= run.grid.LastUsedRow(); ++row) {
            names.emplace_back(run.grid.Cell(row, kPlayerColumn));
        }
        // The quota points summary sets the group number one column further right than the hidden
        // hole one.
        const std::string summary2 = type == CompType::QuotaPoints ? "SUMMARY GROUP  2" : "SUMMARY GROUP 2";
        const std::string summary4 = type == CompType::QuotaPoints ? "SUMMARY GROUP  4" : "SUMMARY GROUP 4";
        // The empty row stands between two groups; none is used after the last.
        EXPECT_EQ(names, (std::vector<std::string>{"G2 A", summary2, "", "G4 A", summary4}))
            << CompTypeCaption(type);
    }
}

TEST(ListingTest, EmptyCompetitionShowsNothing)
{
    test::LeagueFixture league;
    ReportRun run;
    // With no players, even the heading is left out.
    RunSelection(league, {CompType::Callaway, GroupMethod::Individual, SortBasis::Net, OutputMode::Print},
                 run);
    EXPECT_TRUE(run.printer.lines().empty());
    EXPECT_FALSE(run.playersChanged);
}

}  // namespace
}  // namespace quorvel
