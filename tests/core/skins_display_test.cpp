// The Skins display on a field smaller than its blocks: every winning hole is on the grid.

#include <gtest/gtest.h>

#include "report_run.h"

namespace quorvel {
namespace {

struct SmallFieldCase {
    const char* name;
    GroupMethod group;
    std::vector<int> groups;  // one player each; a lone player wins every hole of his group
};

class SkinsDisplaySmallField : public ::testing::TestWithParam<SmallFieldCase> {};

TEST_P(SkinsDisplaySmallField, ShowsEveryWinningHole)
{
    const auto& c = GetParam();
    test::LeagueFixture league;
    test::Holes birdies{};
    birdies.fill(-1);
    // In one field the birdie player beats the par player on every hole; each alone in his group wins
    // his group's every hole.
    league.AddPlayer("BIRDIE BILL", c.groups[0], 0, test::Relative(league.course, birdies));
    league.AddPlayer("PAR PAT", c.groups[1], 0, test::Relative(league.course, {}));
    ASSERT_EQ(DisplayGrid(static_cast<int>(league.players.size())).RowCount(), 13);
    const auto run =
        test::RunSelection(league, {CompType::Skins, c.group, SortBasis::Gross, OutputMode::Display});
    ASSERT_TRUE(run->status.ok());
    const DisplayGrid& grid = *run->grid;

    std::vector<std::pair<std::string, std::string>> shown;  // hole, winner
    for (int row = 1; row <= grid.LastUsedRow(); ++row) {
        if (!grid.Cell(row, kPlayerColumn).empty()) {
            shown.emplace_back(grid.Cell(row, kGrossPosition), grid.Cell(row, kPlayerColumn));
        }
    }
    std::vector<std::pair<std::string, std::string>> expected;
    const std::size_t blocks = c.group == GroupMethod::WithinGroups ? league.players.size() : 1;
    for (std::size_t b = 0; b < blocks; ++b) {
        for (int hole = 1; hole <= kHoles; ++hole) {
            expected.emplace_back(std::to_string(hole), " " + std::string(league.players[b].name));
        }
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinsDisplaySmallField,
                         ::testing::Values(SmallFieldCase{"Individual", GroupMethod::Individual, {1, 1}},
                                           SmallFieldCase{"WithinGroups", GroupMethod::WithinGroups, {1, 2}}),
                         [](const ::testing::TestParamInfo<SmallFieldCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace quorvel
