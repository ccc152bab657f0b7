// The whole output of every report, printed and displayed, gross and net, against the files in
// tests/data/golden (QUORVEL_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include "golden.h"
#include "grid_text.h"
#include "report_kinds.h"

namespace quorvel {
namespace {

using test::ReportKind;

struct GoldenCase {
    ReportKind kind;
    SortBasis basis;
    OutputMode output;

    // Serves twice, as the name of the test and, with .txt added, of its golden file, so a change
    // here makes the cases look for other files. It is unique as long as the names of the kinds
    // are.
    std::string Name() const
    {
        return std::string(kind.name) + (basis == SortBasis::Gross ? "_gross" : "_net") +
               (output == OutputMode::Print ? "_print" : "_display");
    }
};

// Four cases for each kind: gross and net, each printed and displayed.
std::vector<GoldenCase> AllCases()
{
    std::vector<GoldenCase> cases;
    for (const auto& kind : test::kReportKinds) {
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
    // Every case builds its own league, so results a report writes into the players never reach
    // the next case.
    auto league = c.kind.league();
    const auto run = test::RunSelection(league, {c.kind.type, c.kind.group, c.basis, c.output});
    ASSERT_TRUE(run->status.ok());
    if (c.output == OutputMode::Print) {
        // A printed report has to end its printing as well, not only write the right lines.
        EXPECT_TRUE(run->printer.ended());
        EXPECT_TRUE(test::MatchesGolden(run->printer.Text(), c.Name() + ".txt"));
    } else {
        // A displayed report fills the grid and must send nothing to the printer.
        EXPECT_TRUE(run->printer.lines().empty());
        EXPECT_TRUE(test::MatchesGolden(test::GridText(*run->grid), c.Name() + ".txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReport, ReportGoldenTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             return param.param.Name();
                         });

// A field too long for one page: the headings come back after each form feed, the title does not.
TEST(ReportGoldenPagesTest, LongListingBreaksPages)
{
    auto league = test::ThirtyPlayerLeague();
    const auto run = test::RunSelection(
        league, {CompType::Callaway, GroupMethod::WithinGroups, SortBasis::Gross, OutputMode::Print});
    ASSERT_TRUE(run->status.ok());
    const auto& lines = run->printer.lines();
    // The form feed stands as a line of its own, and one of them means two pages. The count tells
    // a lost or added break apart from other differences in the text.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    EXPECT_TRUE(test::MatchesGolden(run->printer.Text(), "callaway_within_gross_print_pages.txt"));
}

}  // namespace
}  // namespace quorvel
