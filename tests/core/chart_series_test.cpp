/*
 * Checks how BuildChartSeries turns a player's stored history into one of five charts, and how the
 * chart number moves up and down. A series carries the plotted values with their title, plus a
 * mean and a least-squares line over the slots that count as games. A slot counts as a game when
 * its score is not 0, so the tests set scores even where another field is plotted.
 */
#include "core/season/chart_series.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel {
namespace {

// Gives the fields different runs, so a chart reading the wrong one fails. Fairways run 1 to 20,
// sand saves 0 to 38, greens 20 down to 1, and putts end at 30 + 19 % 3 = 31. Differentials stay
// 0.
PlayerRecord History()
{
    PlayerRecord player;
    for (std::size_t i = 0; i < kHistoryGames; ++i) {
        player.histScore[i] = 85;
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
    // Seven scores make the first seven slots games; the eighth has neither score nor differential
    // and shows 0.
    std::fill_n(player.histScore.begin(), 7, std::int16_t{80});
    const auto series = BuildChartSeries(player, 1);
    // Exact halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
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
}

TEST(ChartSeries, OnlyGamesArePlottedAndFitted)
{
    // Two games (and a slot holding putts but no score, which is no game): the mean and the line
    // are over the two.
    PlayerRecord player;
    player.histScore[0] = 90;
    player.histPutts[0] = 40;
    player.histScore[1] = 88;
    player.histPutts[1] = 30;
    player.histPutts[2] = 35;
    const auto two = BuildChartSeries(player, 5);
    EXPECT_EQ(two.games, 2);
    EXPECT_EQ(std::count(two.played.begin(), two.played.end(), true), 2);
    EXPECT_FALSE(two.played[2]);
    // (40 + 30) / 2 = 35. Counting the third slot's 35 would leave the mean the same, so the
    // checks on games and played are what catch it.
    EXPECT_DOUBLE_EQ(two.mean, 35.0);
    ASSERT_TRUE(two.hasLine);
    EXPECT_NEAR(two.slope, -10.0, 1e-12);
    EXPECT_NEAR(two.LineAt(1), 40.0, 1e-12);

    // One game makes a point and a mean but no line; a game corrected to 0 is none.
    player.histScore[1] = 0;
    // The differential left in the slot must not make it a game once its score is 0.
    player.histDiff[1] = -62.5F;
    const auto one = BuildChartSeries(player, 1);
    EXPECT_EQ(one.games, 1);
    EXPECT_FALSE(one.played[1]);
    EXPECT_FALSE(one.hasLine);
    EXPECT_EQ(BuildChartSeries(PlayerRecord{}, 1).games, 0);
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
    // Selector 0 is below the range, yet it steps up to 1 and down to 5.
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
