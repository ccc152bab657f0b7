#include "core/season/chart_series.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

PlayerRecord History()
{
    PlayerRecord player;
    for (std::size_t i = 0; i < kHistoryGames; ++i) {
        player.histFairways[i] = static_cast<std::int16_t>(i + 1);
        player.histSandSaves[i] = static_cast<std::int16_t>(2 * i);
        player.histGreens[i] = static_cast<std::int16_t>(20 - i);
        player.histPutts[i] = static_cast<std::int16_t>(30 + i % 3);
    }
    return player;
}

struct ChartCase {
    int chart;
    const char* title;
    int first;  // value of point 1 (the newest game)
    int last;   // value of point 20
};

class Charts : public ::testing::TestWithParam<ChartCase> {};

TEST_P(Charts, TitleAndPointsFromTheHistoryField)
{
    const auto series = BuildChartSeries(History(), GetParam().chart);
    EXPECT_EQ(series.chart, GetParam().chart);
    EXPECT_EQ(series.title, GetParam().title);
    EXPECT_EQ(series.values.front(), GetParam().first);
    EXPECT_EQ(series.values.back(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Cases, Charts,
                         ::testing::Values(ChartCase{1, " Differentials ", 0, 0},
                                           ChartCase{2, " Fairways Hit ", 1, 20},
                                           ChartCase{3, " Sand Saves ", 0, 38},
                                           ChartCase{4, " Greens In Regulation ", 20, 1},
                                           ChartCase{5, " Number of Putts ", 30, 31}));

TEST(ChartSeries, DifferentialsRoundToTheNearestHalvesToEven)
{
    PlayerRecord player;
    player.histDiff = {12.4f, 12.6f, 12.5f, 13.5f, -2.5f, -0.6f, 0.49f};
    const auto series = BuildChartSeries(player, 1);
    EXPECT_EQ(std::vector<int>(series.values.begin(), series.values.begin() + 8),
              (std::vector<int>{12, 13, 12, 14, -2, -1, 0, 0}));
}

TEST(ChartSeries, MeanAndLeastSquaresLine)
{
    // Fairways 1..20 lie on y = x; the fit and the mean follow.
    const auto rising = BuildChartSeries(History(), 2);
    EXPECT_DOUBLE_EQ(rising.mean, 10.5);
    EXPECT_NEAR(rising.slope, 1.0, 1e-12);
    EXPECT_NEAR(rising.intercept, 0.0, 1e-12);
    EXPECT_NEAR(rising.LineAt(20), 20.0, 1e-12);

    // A player with few games: the missing games are zeros and are part of the fit.
    PlayerRecord player;
    player.histPutts[0] = 40;
    const auto few = BuildChartSeries(player, 5);
    EXPECT_DOUBLE_EQ(few.mean, 2.0);
    // Sxy = 40 * (1 - 10.5) = -380, Sxx = 665.
    EXPECT_NEAR(few.slope, -380.0 / 665.0, 1e-12);
    EXPECT_NEAR(few.LineAt(10), 2.0 - 0.5 * few.slope, 1e-12);
}

TEST(ChartSeries, ANumberOutsideTheFiveGivesTheDifferentials)
{
    EXPECT_EQ(BuildChartSeries(History(), 0).title, " Differentials ");
    EXPECT_EQ(BuildChartSeries(History(), 6).chart, 1);
}

TEST(ChartSpin, WrapsAtBothEnds)
{
    struct Step {
        int from, up, down;
    };
    for (const Step s : {Step{0, 1, 5}, Step{1, 2, 5}, Step{3, 4, 2}, Step{5, 1, 4}}) {
        EXPECT_EQ(NextChart(s.from), s.up) << s.from;
        EXPECT_EQ(PreviousChart(s.from), s.down) << s.from;
    }
    int selector = 1;
    for (int press = 0; press < 5; ++press) {
        selector = NextChart(selector);
    }
    EXPECT_EQ(selector, 1);
}

}  // namespace
}  // namespace quorvel
