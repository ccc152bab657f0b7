#include "core/competitions/callaway.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace quorvel {
namespace {

HoleArray Holes(std::initializer_list<int> scores)
{
    HoleArray holes{};
    std::size_t h = 0;
    for (const int score : scores) {
        holes[h++] = static_cast<std::int16_t>(score);
    }
    return holes;
}

HoleArray AllPars(int par)
{
    HoleArray pars{};
    pars.fill(static_cast<std::int16_t>(par));
    return pars;
}

// An 18-hole round of the given adjusted gross whose worst holes among 1-16 are 9, 8, 7, 6, 6, 5, 5, 5
// (a[16] down to a[9]); the rest of holes 1-16 are 2s and holes 17 and 18 (par 0, never capped) take the
// remainder. Worst-hole amounts: 1 hole 9, 1.5 13, 2 17, 2.5 20.5, 3 24, ... 7 46, 7.5 48.5.
struct EighteenHoleRound {
    HoleArray holes{};
    HoleArray par = AllPars(5);

    explicit EighteenHoleRound(int gross)
    {
        holes = Holes({9, 8, 7, 6, 6, 5, 5, 5, 2, 2, 2, 2, 2, 2, 2, 2});
        const int rest = gross - 67;
        holes[16] = static_cast<std::int16_t>(rest / 2);
        holes[17] = static_cast<std::int16_t>(rest - rest / 2);
        par[16] = 0;
        par[17] = 0;
    }
};

struct Case {
    int gross;
    double deduction;  // D
    int rounded;
};

TEST(CallawayTest, EighteenHoleBands)
{
    const Case cases[] = {
        {69, 0, 0},
        {72, 0, 0},
        // 73 to 75 deduct W - 2, W - 1 and W with W = half the worst hole, a half upwards (9 / 2 -> 5).
        {73, 3, 3},
        {74, 4, 4},
        {75, 5, 5},
        {76, 7, 7},
        {78, 9, 9},
        {80, 11, 11},
        {81, 11, 11},
        {83, 13, 13},
        {85, 15, 15},
        {86, 15, 15},
        {88, 17, 17},
        {91, 18.5, 19},
        {95, 22.5, 23},
        {96, 22, 22},
        {101, 25, 25},
        {103, 27, 27},
        {106, 28, 28},
        {111, 31, 31},
        {116, 34, 34},
        {121, 36.5, 37},
        {126, 39, 39},
        {131, 41.5, 42},
        {136, 44, 44},
        {141, 46.5, 47},
        {143, 48.5, 49},
        // 145 would be 50.5: capped.
        {145, 50, 50},
        // 146 to 150: seven holes with the band adjustment.
        {146, 44, 44},
        {148, 46, 46},
        {150, 48, 48},
        // Above 150: seven holes, no adjustment.
        {151, 46, 46},
        {170, 46, 46},
    };
    for (const auto& c : cases) {
        const EighteenHoleRound round(c.gross);
        const CallawayScore score = ScoreCallaway(round.holes, round.par);
        EXPECT_TRUE(score.eighteenHoles);
        EXPECT_EQ(score.adjustedGross, c.gross);
        EXPECT_DOUBLE_EQ(score.deduction, c.deduction) << "gross " << c.gross;
        EXPECT_EQ(score.roundedDeduction, c.rounded) << "gross " << c.gross;
        EXPECT_NEAR(score.net, c.gross - c.rounded + 0.002 * c.deduction, 1e-9) << "gross " << c.gross;
        EXPECT_EQ(score.doubleParReduction, 0);
    }
}

// A 9-hole round on holes 1-9 whose hole 1 (the highest, never used) takes the gross: the sorted
// entries are eight zeros, 2 2 2 2 4 5 6 8 and hole 1, so a[16] = 8, a[15] = 6, a[14] = 5, a[13] = 4.
HoleArray NineHoleRound(int gross)
{
    return Holes({gross - 31, 8, 6, 5, 4, 2, 2, 2, 2});
}

TEST(CallawayTest, NineHoleBands)
{
    const Case cases[] = {
        {39, 3, 3},
        {41, 5, 5},
        {44, 7, 7},
        {45, 7, 7},
        {48, 8.5, 9},
        {51, 10, 10},
        {54, 11.5, 12},
        {57, 13, 13},
        {60, 14.25, 14},
        {63, 15.5, 16},
        {66, 16.75, 17},
        {69, 18, 18},
        {72, 19, 19},
        {75, 20, 20},
        {77, 22, 22},
        // 78 to 80: three and a half holes with the band adjustment; above 80 without.
        {78, 20, 20},
        {80, 22, 22},
        {81, 21, 21},
        {90, 21, 21},
    };
    for (const auto& c : cases) {
        const CallawayScore score = ScoreCallaway(NineHoleRound(c.gross), AllPars(0));
        EXPECT_FALSE(score.eighteenHoles);
        EXPECT_EQ(score.adjustedGross, c.gross);
        EXPECT_DOUBLE_EQ(score.deduction, c.deduction) << "gross " << c.gross;
        EXPECT_EQ(score.roundedDeduction, c.rounded) << "gross " << c.gross;
        EXPECT_NEAR(score.net, c.gross - c.rounded + 0.002 * c.deduction, 1e-9) << "gross " << c.gross;
    }
}

TEST(CallawayTest, NineHolesBelowAndAtTheFirstBand)
{
    const auto par4 = AllPars(4);
    EXPECT_EQ(ScoreCallaway(Holes({4, 4, 4, 4, 4, 4, 4, 4, 3}), par4).deduction, 0);     // 35
    EXPECT_EQ(ScoreCallaway(Holes({4, 4, 4, 4, 4, 4, 4, 4, 4}), par4).deduction, 0);     // 36: -1 + 1
    EXPECT_EQ(ScoreCallaway(Holes({4, 4, 4, 4, 4, 4, 4, 5, 5}), par4).deduction, 2.25);  // 38: +1 + 5/4
}

TEST(CallawayTest, WorkedRounds)
{
    const auto par4 = AllPars(4);
    // 80 with a worst hole of 7 among holes 1-16: D = 2 + 7.
    const auto eighty = ScoreCallaway(Holes({7, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), par4);
    EXPECT_EQ(eighty.adjustedGross, 80);
    EXPECT_EQ(eighty.roundedDeduction, 9);
    EXPECT_NEAR(eighty.net, 71.018, 1e-9);
    // 82 with a[16] = 7 and a[15] = 6: D = -1 + 7 + 3.
    const auto eightyTwo = ScoreCallaway(Holes({7, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4}), par4);
    EXPECT_EQ(eightyTwo.adjustedGross, 82);
    EXPECT_EQ(eightyTwo.deduction, 9);
    // 72 or less deducts nothing.
    const auto par = ScoreCallaway(Holes({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), par4);
    EXPECT_EQ(par.roundedDeduction, 0);
    EXPECT_DOUBLE_EQ(par.net, 72.0);
}

TEST(CallawayTest, DoubleParLimit)
{
    HoleArray par = AllPars(4);
    par[0] = 3;
    par[1] = 0;
    // 8 on the par 3 counts 6 (2 removed); 11 on the par-0 hole is never capped; 9 on a par 4 counts 8.
    const auto score = ScoreCallaway(Holes({8, 11, 9, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), par);
    EXPECT_EQ(score.doubleParReduction, 3);
    EXPECT_EQ(score.adjustedGross, 6 + 11 + 8 + 15 * 4);
}

TEST(CallawayTest, HolesSeventeenAndEighteenAreNeverDeducted)
{
    const auto par = AllPars(5);
    // 83 (band 2, adjustment 0): a[16] + half a[15] come from holes 1-16, though holes 17 and 18 are 9s.
    const auto score = ScoreCallaway(Holes({5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 9, 9}), par);
    EXPECT_EQ(score.adjustedGross, 83);
    EXPECT_EQ(score.deduction, 5 + 0.5 * 4);
}

TEST(CallawayTest, RoundLengthFromHolesNineAndEighteen)
{
    const auto par = AllPars(4);
    HoleArray allButNine = Holes({4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    EXPECT_FALSE(ScoreCallaway(allButNine, par).eighteenHoles);
    HoleArray backNine = Holes({0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 6, 6, 7, 8});
    const auto back = ScoreCallaway(backNine, par);
    EXPECT_FALSE(back.eighteenHoles);
    // Holes 1-17 are sorted (hole 18 keeps its place): a[17] = 7, a[16] = 6; 52 is band 6, +0.
    EXPECT_EQ(back.adjustedGross, 52);
    EXPECT_EQ(back.deduction, 6 + 0.5 * 6);
}

TEST(CallawayTest, Caps)
{
    // 18 holes, every hole 10 on par 0: seven holes of 10 would be 70.
    HoleArray tens{};
    tens.fill(10);
    EXPECT_EQ(ScoreCallaway(tens, AllPars(0)).deduction, 50);
    // 9 holes of 20: three and a half holes would be 70.
    EXPECT_EQ(ScoreCallaway(Holes({20, 20, 20, 20, 20, 20, 20, 20, 20}), AllPars(0)).deduction, 25);
}

TEST(CallawayTest, ComputeWritesEveryRecordAndRanksEligiblePlayers)
{
    test::LeagueFixture league;
    const auto& c = league.course;
    league.AddPlayer("TIED FIRST", 1, 10,
                     test::Relative(c, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    league.AddPlayer("NOT IN PLAY", 1, 10, test::Relative(c, {}), "N").callawayNet = 55;
    league.AddPlayerWithoutScore("NO SCORE", 1).callawayDeduction = 7;
    league.AddPlayer("TIED SECOND", 1, 10,
                     test::Relative(c, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    league.AddPlayer("HIGH", 2, 10,
                     test::Relative(c, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    const Ranking ranking = ComputeCallaway(league.players, league.course);
    ASSERT_EQ(ranking.size(), 5u);
    EXPECT_TRUE(ranking[0].empty());
    EXPECT_TRUE(ranking[1].empty());
    EXPECT_EQ(ranking[2].recordNo, 1);
    EXPECT_EQ(ranking[3].recordNo, 4);
    EXPECT_EQ(ranking[4].recordNo, 5);
    for (const int n : {1, 2}) {
        const auto& player = league.players[static_cast<std::size_t>(n)];
        EXPECT_EQ(player.callawayNet, 0) << player.name;
        EXPECT_EQ(player.callawayDeduction, 0) << player.name;
        EXPECT_EQ(player.doubleParReduction, 0) << player.name;
    }
    // 90 with worst holes 6, 6: band 3, +2 and a[16] + a[15] = 14.
    EXPECT_EQ(league.players[4].callawayDeduction, 14);
    EXPECT_NEAR(league.players[4].callawayNet, 76.028, 1e-9);
}

}  // namespace
}  // namespace quorvel
