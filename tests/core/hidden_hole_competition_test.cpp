/*
 * Checks the handicap a player gets from a few hidden holes. The strokes over par on those holes
 * are added up, and the sum times a multiplier, rounded, is the handicap. The first test runs
 * these two steps on single cards, the second runs the whole competition, which writes handicap
 * and net score into the player records and returns the ranking.
 */
#include "core/competitions/hidden_hole_competition.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace quorvel {
namespace {

TEST(HiddenHoleTest, ExcessAndHandicap)
{
    // For the first case, hole 3 gives 5 - 3 = 2, hole 7 gives 0 and hole 13 gives 7 - 5 = 2, so
    // the excess is 4 and 4 x 1.5 = 6. In the rounding case 3 x 1.5 = 4.5 becomes 5.
    struct Case {
        const char* what;
        std::array<std::int16_t, 6> hidden;
        std::vector<std::pair<int, int>> scores;  // hole, score
        float multiplier;
        int excess;
        int handicap;
    };
    // The fixture course: hole 3 par 3, hole 7 par 3, hole 12 par 4, hole 13 par 5.
    const Case cases[] = {
        {"over par on two of three", {3, 7, 13, 0, 0, 0}, {{3, 5}, {7, 3}, {13, 7}}, 1.5f, 4, 6},
        {"a 9 on a par 3 counts the par", {3, 0, 0, 0, 0, 0}, {{3, 9}}, 1.0f, 3, 3},
        {"a birdie counts 0", {12, 0, 0, 0, 0, 0}, {{12, 3}}, 1.0f, 0, 0},
        {"a half rounds up", {3, 7, 12, 0, 0, 0}, {{3, 4}, {7, 4}, {12, 5}}, 1.5f, 3, 5},
        {"no score on a hidden hole counts 0", {3, 7, 0, 0, 0, 0}, {{3, 5}}, 1.0f, 2, 2},
        {"every slot unused", {0, 0, 0, 0, 0, 0}, {{3, 9}}, 1.5f, 0, 0},
        {"a hole beyond 18 counts 0", {19, 3, 300, -2, 0, 0}, {{3, 4}}, 2.0f, 1, 2},
        {"the same hole twice counts twice", {3, 3, 0, 0, 0, 0}, {{3, 4}}, 1.0f, 2, 2},
    };
    const CourseRecord course = test::StandardCourse();
    for (const auto& c : cases) {
        // Holes a case does not list stay 0, which means no score.
        HoleArray holes{};
        for (const auto& [hole, score] : c.scores) {
            holes[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(score);
        }
        const int excess = HiddenHoleExcess(holes, course.par, c.hidden);
        EXPECT_EQ(excess, c.excess) << c.what;
        EXPECT_EQ(HiddenHoleHandicap(c.multiplier, excess), c.handicap) << c.what;
    }
}

TEST(HiddenHoleTest, ComputeWritesRecordsAndRanks)
{
    test::LeagueFixture league;
    league.settings.hiddenHoles = {3, 7, 12, 0, 0, 0};
    league.settings.hcpMultiplier = 1.5f;
    const auto& c = league.course;
    league.AddPlayer("OVER", 1, 0, test::Relative(c, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    // The 9 stands for a result left from an earlier run; the competition must reset it for a
    // player who is out of play.
    league.AddPlayer("AWAY", 1, 0, test::Relative(c, {}), "N").hiddenHcp = 9;
    league.AddPlayer("PAR", 1, 0, test::Relative(c, {}));

    const Ranking ranking = ComputeHiddenHole(league.players, league.course, league.settings);
    const auto& first = league.players[0];
    ASSERT_EQ(ranking.size(), 3u);
    // The player out of play still takes an entry, and here the empty entry stands ahead of the
    // ranked ones.
    EXPECT_TRUE(ranking[0].empty());
    EXPECT_EQ(first.hiddenHcp, 6);
    EXPECT_DOUBLE_EQ(first.hiddenNet, first.grossScore - 6);
    EXPECT_EQ(league.players[1].hiddenHcp, 0);
    EXPECT_EQ(league.players[1].hiddenNet, 0);
    // 76 - 6 = 70 beats 72.
    EXPECT_EQ(ranking[1].recordNo, 1);
    EXPECT_EQ(ranking[2].recordNo, 3);
    EXPECT_DOUBLE_EQ(league.players[2].hiddenNet, league.players[2].grossScore);
}

}  // namespace
}  // namespace quorvel
