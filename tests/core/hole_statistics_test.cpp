/*
 * Checks the course statistics of a field: how many pars, birdies and eagles were made, and the
 * average score on each hole. The counts come back as a result, while the averages and the number
 * of players behind them are written into the settings. A player counts as soon as there is a
 * gross total, in play or not.
 */
#include "core/competitions/hole_statistics.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace quorvel {
namespace {

TEST(HoleStatisticsTest, AveragesAndCounts)
{
    test::LeagueFixture league;
    const auto& c = league.course;
    league.AddPlayer("A", 1, 0, test::Relative(c, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 1}));
    // Not in play, but a gross total: counted.
    league.AddPlayer("B", 1, 0, test::Relative(c, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
                     "N");
    league.AddPlayerWithoutScore("C", 1);
    league.AddPlayer("D", 1, 0, test::Relative(c, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Old averages that the run has to replace rather than add to.
    league.settings.holeAverage.fill(9);

    const HoleStatistics statistics = ComputeHoleStatistics(league.players, league.course, league.settings);
    EXPECT_EQ(statistics.players, 3);
    EXPECT_EQ(statistics.birdies, 1);
    EXPECT_EQ(statistics.eagles, 1);
    // A is off par on three holes, B and D on two each; C has no score and adds nothing.
    EXPECT_EQ(statistics.pars, 15 + 16 + 16);
    EXPECT_EQ(league.settings.holeAverageCount, 3);
    EXPECT_FLOAT_EQ(league.settings.holeAverage[0], 4.0f);   // 3, 4, 5
    EXPECT_FLOAT_EQ(league.settings.holeAverage[1], 4.7f);   // 4, 5, 5 -> 4.67
    EXPECT_FLOAT_EQ(league.settings.holeAverage[17], 4.7f);  // 5, 5, 4
    EXPECT_FLOAT_EQ(league.settings.holeAverage[12], 4.3f);  // 3, 5, 5
}

TEST(HoleStatisticsTest, NoPlayerLeavesAveragesZero)
{
    test::LeagueFixture league;
    league.AddPlayerWithoutScore("A", 1);
    league.settings.holeAverage.fill(9);
    const HoleStatistics statistics = ComputeHoleStatistics(league.players, league.course, league.settings);
    EXPECT_EQ(statistics.players, 0);
    EXPECT_EQ(league.settings.holeAverageCount, 0);
    // With nobody to divide by, the averages are set to 0 and the old 9s do not survive.
    for (const float average : league.settings.holeAverage) {
        EXPECT_EQ(average, 0);
    }
}

TEST(HoleStatisticsTest, RoundToTenthHalvesToEven)
{
    // 4.25 and 4.75 are exact in binary, so these are true halves: 42.5 goes down to the even 42
    // and 47.5 up to the even 48.
    EXPECT_FLOAT_EQ(RoundToTenth(4.25), 4.2f);
    EXPECT_FLOAT_EQ(RoundToTenth(4.75), 4.8f);
    EXPECT_FLOAT_EQ(RoundToTenth(4.666), 4.7f);
}

}  // namespace
}  // namespace quorvel
