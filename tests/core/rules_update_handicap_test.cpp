/*
 * Takes players through saved rounds and recomputations and checks what UpdateHandicap leaves in
 * the record. The expected values follow one chain: the limit stored before the round trims its
 * score, the trimmed score and its differential go into slot 0 of the history, the index comes
 * from the lowest differentials, and the index gives the course handicap and the limit for the
 * next round. Order matters here, because the old limit applies to the round being saved and the
 * new one does not.
 */
#include <gtest/gtest.h>

#include "core/rules/game_history.h"
#include "core/rules/update_handicap.h"
#include "golf_fixtures.h"

namespace quorvel {
namespace {

const CalendarDate kToday{2026, 3, 7};

// Builds a full round with the same score on each hole. The limit passed in is the one the round
// itself is held to.
PlayerRecord RoundOf(int score, std::int16_t courseHandicap, std::int16_t escLimit)
{
    auto player = test::MakePlayer("ANN", courseHandicap);
    player.escLimit = escLimit;
    player.handicapIndex = 10.0F;  // not a new player
    player.holeScore.fill(static_cast<std::int16_t>(score));
    // The total matches the holes; a test that changes a hole and checks the stored score has to
    // set its own total.
    player.grossScore = 18.0 * score;
    return player;
}

struct ExcessCase {
    const char* label;
    HandicapRules rules;
    std::int16_t courseHandicap;
    // Under USGA rules this is an absolute score or a number of strokes over par, depending on the
    // course handicap; under RCGA it is strokes over par.
    std::int16_t escLimit;
    int bigHole;  // the score on hole 3 (par 4); the other holes are 4
    int holes;    // 18, or 9 (front nine only)
    int excess;
};

class ExcessStrokesTest : public ::testing::TestWithParam<ExcessCase> {};

TEST_P(ExcessStrokesTest, StrokesAboveTheMaximum)
{
    const auto& c = GetParam();
    auto player = RoundOf(4, c.courseHandicap, c.escLimit);
    player.holeScore[2] = static_cast<std::int16_t>(c.bigHole);
    if (c.holes == 9) {
        // Holes without a score make the record count as a nine-hole round.
        std::fill(player.holeScore.begin() + 9, player.holeScore.end(), std::int16_t{0});
    }
    ASSERT_EQ(HoleCount(player), c.holes);
    EXPECT_EQ(ExcessStrokes(player, test::MakeCourse(), c.rules, c.holes), c.excess);
}

// With 7 as an absolute limit, a 9 is 2 over. With code 2 on the par 4 the maximum is 6, so a 7 is
// 1 over and a 9 is 3 over. USGA reads the code relative to par up to and including a course
// handicap of 9, or 4 over nine holes.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExcessStrokesTest,
    ::testing::Values(ExcessCase{"usga_absolute_limit", HandicapRules::Usga, 15, 7, 9, 18, 2},
                      ExcessCase{"usga_par_plus_two", HandicapRules::Usga, 5, 2, 7, 18, 1},
                      ExcessCase{"usga_threshold_is_inclusive", HandicapRules::Usga, 9, 2, 7, 18, 1},
                      ExcessCase{"usga_nine_holes_threshold_four", HandicapRules::Usga, 5, 7, 9, 9, 2},
                      ExcessCase{"usga_nine_holes_at_threshold", HandicapRules::Usga, 4, 2, 9, 9, 3},
                      ExcessCase{"rcga_par_relative", HandicapRules::Rcga, 25, 3, 9, 18, 2},
                      ExcessCase{"within_limit", HandicapRules::Rcga, 25, 3, 7, 18, 0}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(ExcessStrokes, HoleWithoutParIsLeftOutOfTheRelativeLimit)
{
    auto player = RoundOf(4, 5, 2);
    player.holeScore[2] = 9;
    auto course = test::MakeCourse();
    // Taken as a real par, 0 would put the maximum at 2 and count 7 strokes of the 9 as excess.
    course.par[2] = 0;
    EXPECT_EQ(ExcessStrokes(player, course, HandicapRules::Usga, 18), 0);
}

TEST(UpdateHandicap, TotalOnlyRoundCountsAsNineWithoutExcess)
{
    auto player = test::MakePlayer("ANN", 12);
    player.handicapIndex = 12.0F;
    // Only the total is entered, so there is no hole to compare with a limit and 95 is stored
    // untouched.
    player.grossScore = 95;
    EXPECT_EQ(HoleCount(player), 9);
    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(), test::MakeSettings(), kToday);
    EXPECT_EQ(player.histScore[0], 95);
    // The 18-hole row would give 7, so this also shows which row was used.
    EXPECT_EQ(player.escLimit, 8);  // USGA nine-hole row for 12
}

TEST(UpdateHandicap, AdjustedScoreAndDifferentialGoIntoSlotZero)
{
    auto player = RoundOf(5, 15, 7);
    player.holeScore[2] = 9;
    player.grossScore = 94.84;  // rounds to 95
    player.putts = 36;
    player.greens = 4;
    player.fairways = 6;
    player.sandSaves = 1;
    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(test::RanksOverEighteen(), 72.75F, 113),
                   test::MakeSettings(), kToday);
    const auto game = GameAt(player, 0);
    // The rounded 95 loses the 2 strokes by which the 9 on hole 3 exceeds the limit of 7. The
    // differential is worked from the trimmed score: 93 - 72.75 = 20.25.
    EXPECT_EQ(game.score, 93);
    EXPECT_FLOAT_EQ(game.differential, 20.2F);  // 202.5 -> 202
    EXPECT_EQ(game.date, "03-07-26");
    EXPECT_EQ(game.putts, 36);
    EXPECT_EQ(game.greens, 4);
    EXPECT_EQ(game.fairways, 6);
    EXPECT_EQ(game.sandSaves, 1);
    EXPECT_FLOAT_EQ(player.handicapIndex, 10.0F);  // fewer than five games: the typed index stays
    // The 15 set above served only for this round; the index 10.0 at slope 113 gives the next one.
    EXPECT_EQ(player.courseHandicap, 10);
}

TEST(UpdateHandicap, NewPlayerStartsWithTheWidestLimit)
{
    for (const bool usga : {true, false}) {
        auto player = RoundOf(9, 0, 0);
        // An index of 0.0 marks a new player, so the stored limit of 0 is not applied to the
        // round.
        player.handicapIndex = 0.0F;
        // USGA: the absolute 10 is taken for the round; RCGA: par + 4
        UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(), test::MakeSettings(usga),
                       kToday);
        // All nines make 162. USGA allows 10 on a hole and takes nothing off; RCGA allows 4 + 4 =
        // 8, one stroke less on each of the 18 holes.
        EXPECT_EQ(player.histScore[0], usga ? 162 : 144) << usga;
        // USGA has no row for a course handicap of 0, so the 10 taken for the round stays in the
        // record; RCGA has one and replaces it.
        EXPECT_EQ(player.escLimit, usga ? 10 : 1) << usga;  // course handicap 0 afterwards
    }
}

TEST(UpdateHandicap, FifthGameGivesTheComputedIndex)
{
    auto player = test::MakePlayer("ANN");
    const float diffs[] = {14.0F, 12.7F, 15.5F, 13.1F};
    for (int i = 0; i < 4; ++i) {
        player.histScore[static_cast<std::size_t>(i)] = 85;
        player.histDiff[static_cast<std::size_t>(i)] = diffs[i];
    }
    // Only the hole scores are taken from this round; the limit and index that matter are set on
    // the player below.
    auto round = RoundOf(5, 0, 10);
    player.holeScore = round.holeScore;
    player.grossScore = 90;
    // A typed index that the computed one has to replace once five games count.
    player.handicapIndex = 3.0F;
    player.escLimit = 2;  // par + 2: no excess strokes
    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(test::RanksOverEighteen(), 72.0F, 130),
                   test::MakeSettings(), kToday);
    // (90 - 72.0) x 113 / 130 = 15.65, stored as 15.6. It is the highest of the five, so the 12.7
    // already in the history decides the index.
    EXPECT_FLOAT_EQ(player.histDiff[0], 15.6F);
    EXPECT_FLOAT_EQ(player.handicapIndex, 12.1F);  // 12.7 x 10 x 0.96 = 121.92 -> 121
    EXPECT_EQ(player.courseHandicap, 14);          // 12.1 x 130 / 113 = 13.92
    EXPECT_EQ(player.escLimit, 7);
}

TEST(UpdateHandicap, TwentyFirstGamePushesOutTheOldest)
{
    auto player = RoundOf(4, 0, 2);
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        // Score, differential and putts differ from slot to slot, so a shift by the wrong
        // distance, or one that misses a field, shows up.
        SetGameAt(player, slot,
                  {static_cast<std::int16_t>(100 - slot), static_cast<float>(20 + slot), "01-01-26",
                   static_cast<std::int16_t>(30 + slot), 1, 2, 3});
    }
    // Copied before the update, because the new round moves this game into slot 19.
    const auto oldestButOne = GameAt(player, 18);
    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(), test::MakeSettings(), kToday);
    EXPECT_EQ(player.histScore[0], 72);
    EXPECT_EQ(player.histScore[1], 100);
    const auto last = GameAt(player, 19);
    EXPECT_EQ(last.score, oldestButOne.score);
    EXPECT_EQ(last.differential, oldestButOne.differential);
    EXPECT_EQ(last.putts, oldestButOne.putts);
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        // 81 was the score in slot 19 before the round was added.
        EXPECT_NE(player.histScore[static_cast<std::size_t>(slot)], 81) << "the oldest game is gone";
    }
    // the new game's differential is exactly 0.0 and does not count: 19 games, the nine lowest 20..28
    // average 24.0, x 0.96 = 23.04
    EXPECT_FLOAT_EQ(player.handicapIndex, 23.0F);
}

TEST(UpdateHandicap, CapFloorAndTypedIndex)
{
    auto player = test::MakePlayer("ANN");
    for (std::size_t slot = 0; slot < 5; ++slot) {
        player.histScore[slot] = 120;
        player.histDiff[slot] = 43.1F;
    }
    const auto course = test::MakeCourse();
    // Recompute works from the history alone and adds no game. With five games one differential
    // counts: 43.1 x 0.96 = 41.376, cut to 41.3 and then capped.
    UpdateHandicap(player, HandicapUpdate::Recompute, course, test::MakeSettings(), kToday);
    EXPECT_FLOAT_EQ(player.handicapIndex, 40.4F);  // 41.3 computed

    // Without any games there is no computed index to take the place of the typed one.
    auto typed = test::MakePlayer("BOB");
    typed.handicapIndex = 45.0F;
    UpdateHandicap(typed, HandicapUpdate::Recompute, course, test::MakeSettings(), kToday);
    EXPECT_FLOAT_EQ(typed.handicapIndex, 45.0F);  // a typed index is not capped
    EXPECT_EQ(typed.courseHandicap, 45);

    auto plus = test::MakePlayer("CID");
    plus.handicapIndex = -5.0F;
    // RCGA is used because USGA has no row below scratch and would leave the limit unchanged.
    UpdateHandicap(plus, HandicapUpdate::Recompute, course, test::MakeSettings(false), kToday);
    EXPECT_EQ(plus.courseHandicap, -3);
    EXPECT_EQ(plus.escLimit, 0);
}

TEST(UpdateHandicap, CourseWithoutSlopeStoresTheGameWithoutDifferential)
{
    auto player = RoundOf(5, 10, 7);
    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(test::RanksOverEighteen(), 72.0F, 0),
                   test::MakeSettings(), kToday);
    EXPECT_EQ(player.histScore[0], 90);
    // The score is kept in the history, but 0.0 keeps the game out of the lowest differentials.
    EXPECT_EQ(player.histDiff[0], 0.0F);
    // The index is still 10.0, but a slope of 0 turns any index into a course handicap of 0,
    // replacing the 10 the player came with.
    EXPECT_EQ(player.courseHandicap, 0);
}

}  // namespace
}  // namespace quorvel
