// The whole output of every listing and group total, printed and displayed, gross and net, against
// the files in tests/data/golden (QUORVEL_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include "core/competitions/report_dispatch.h"
#include "core/reports/text_printer.h"
#include "golden.h"
#include "grid_text.h"
#include "league_fixture.h"

namespace quorvel {
namespace {

struct ReportKind {
    const char* name;
    CompType type;
    GroupMethod group;
};

const ReportKind kKinds[] = {
    {"standard_individual", CompType::Standard, GroupMethod::Individual},
    {"standard_within", CompType::Standard, GroupMethod::WithinGroups},
    {"callaway_individual", CompType::Callaway, GroupMethod::Individual},
    {"callaway_within", CompType::Callaway, GroupMethod::WithinGroups},
    {"callaway_totals", CompType::Callaway, GroupMethod::GroupTotals},
    {"hidden_individual", CompType::HiddenHole, GroupMethod::Individual},
    {"hidden_within", CompType::HiddenHole, GroupMethod::WithinGroups},
    {"hidden_totals", CompType::HiddenHole, GroupMethod::GroupTotals},
    {"quota_individual", CompType::QuotaPoints, GroupMethod::Individual},
    {"quota_within", CompType::QuotaPoints, GroupMethod::WithinGroups},
    {"quota_totals", CompType::QuotaPoints, GroupMethod::GroupTotals},
};

struct GoldenCase {
    ReportKind kind;
    SortBasis basis;
    OutputMode output;

    std::string FileName() const
    {
        return std::string(kind.name) + (basis == SortBasis::Gross ? "_gross" : "_net") +
               (output == OutputMode::Print ? "_print.txt" : "_display.txt");
    }
};

std::vector<GoldenCase> AllCases()
{
    std::vector<GoldenCase> cases;
    for (const auto& kind : kKinds) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            for (const auto output : {OutputMode::Print, OutputMode::Display}) {
                cases.push_back({kind, basis, output});
            }
        }
    }
    return cases;
}

class ReportGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGoldenTest, WholeOutputMatches)
{
    const GoldenCase& c = GetParam();
    auto league = test::SampleLeague();
    TextPrinter printer;
    DisplayGrid grid(static_cast<int>(league.players.size()));
    ReportContext context{.selection = {c.kind.type, c.kind.group, c.basis, c.output},
                          .players = league.players,
                          .course = league.course,
                          .settings = league.settings,
                          .today = {2026, 12, 22},
                          .printer = &printer,
                          .grid = &grid};
    const ReportRoute* route = FindReport(context.selection);
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(route->run(context).ok());
    if (c.output == OutputMode::Print) {
        EXPECT_TRUE(printer.ended());
        EXPECT_TRUE(test::MatchesGolden(printer.Text(), c.FileName()));
    } else {
        EXPECT_TRUE(printer.lines().empty());
        EXPECT_TRUE(test::MatchesGolden(test::GridText(grid), c.FileName()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListing, ReportGoldenTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             std::string name = param.param.FileName();
                             name = name.substr(0, name.size() - 4);
                             return name;
                         });

// A field too long for one page: the headings come back after each form feed, the title does not.
TEST(ReportGoldenPagesTest, LongListingBreaksPages)
{
    test::LeagueFixture league;
    for (int i = 0; i < 30; ++i) {
        test::Holes overPar{};
        overPar[static_cast<std::size_t>(i % 18)] = 1 + i / 18;
        league.AddPlayer("PLAYER " + std::to_string(i + 1), 1 + i % 4, i % 20, test::Relative(league.course, overPar));
    }
    TextPrinter printer;
    ReportContext context{.selection = {CompType::Callaway, GroupMethod::WithinGroups, SortBasis::Gross, OutputMode::Print},
                          .players = league.players,
                          .course = league.course,
                          .settings = league.settings,
                          .today = {2026, 12, 22},
                          .printer = &printer};
    ASSERT_TRUE(FindReport(context.selection)->run(context).ok());
    const auto& lines = printer.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    EXPECT_TRUE(test::MatchesGolden(printer.Text(), "callaway_within_gross_print_pages.txt"));
}

}  // namespace
}  // namespace quorvel
