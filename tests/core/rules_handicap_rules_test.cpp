/*
 * Pins down the handicap arithmetic one function at a time: the hole limit for a course handicap,
 * how many differentials count, the index made from the lowest of them, and the course handicap
 * made from index and slope. The results feed each other, since LowestDifferentialsOf supplies the
 * sum in tenths and the count that IndexFromLowest takes. Sums are kept in whole tenths, and
 * several cases sit exactly on a half or a band edge, where a different rounding or comparison
 * would show. The last test covers how the choice of rules is stored in the settings record.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/rules/handicap_rules.h"
#include "golf_fixtures.h"

namespace quorvel {
namespace {

struct EscCase {
    HandicapRules rules;
    int holes;
    int courseHandicap;
    // Empty when the rules have no row for the handicap, which is different from the code 0.
    std::optional<std::int16_t> code;
};

class EscLimitTest : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscLimitTest, CodeForCourseHandicap)
{
    const auto& c = GetParam();
    EXPECT_EQ(EscLimitFor(c.rules, c.holes, c.courseHandicap), c.code)
        << (c.rules == HandicapRules::Usga ? "USGA " : "RCGA ") << c.holes << " holes, " << c.courseHandicap;
}

constexpr auto U = HandicapRules::Usga;
constexpr auto R = HandicapRules::Rcga;
// ApplyEscLimit leaves the player's stored limit as it was when it gets no code.
const std::optional<std::int16_t> kUnchanged;

// The handicaps sit on both sides of each band edge: under USGA rules over 18 holes 40 gives 10
// and 39 gives 9. USGA has no code for 0 or for a plus handicap, while RCGA gives 1 for 0 and 0
// below it.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, EscLimitTest,
    ::testing::Values(EscCase{U, 18, 50, kUnchanged}, EscCase{U, 18, 49, 10}, EscCase{U, 18, 40, 10},
                      EscCase{U, 18, 39, 9}, EscCase{U, 18, 30, 9}, EscCase{U, 18, 29, 8},
                      EscCase{U, 18, 20, 8}, EscCase{U, 18, 19, 7}, EscCase{U, 18, 10, 7},
                      EscCase{U, 18, 9, 2}, EscCase{U, 18, 1, 2}, EscCase{U, 18, 0, kUnchanged},
                      EscCase{U, 18, -2, kUnchanged}, EscCase{U, 9, 25, kUnchanged}, EscCase{U, 9, 24, 10},
                      EscCase{U, 9, 20, 10}, EscCase{U, 9, 19, 9}, EscCase{U, 9, 15, 9}, EscCase{U, 9, 14, 8},
                      EscCase{U, 9, 10, 8}, EscCase{U, 9, 9, 7}, EscCase{U, 9, 5, 7}, EscCase{U, 9, 4, 2},
                      EscCase{U, 9, 1, 2}, EscCase{U, 9, 0, kUnchanged}, EscCase{R, 18, 60, 4},
                      EscCase{R, 18, 33, 4}, EscCase{R, 18, 32, 3}, EscCase{R, 18, 19, 3},
                      EscCase{R, 18, 18, 2}, EscCase{R, 18, 1, 2}, EscCase{R, 18, 0, 1},
                      EscCase{R, 18, -1, 0}, EscCase{R, 18, -3, 0}, EscCase{R, 9, 30, 4},
                      EscCase{R, 9, 19, 4}, EscCase{R, 9, 18, 3}, EscCase{R, 9, 10, 3}, EscCase{R, 9, 9, 2},
                      EscCase{R, 9, 1, 2}, EscCase{R, 9, 0, 1}, EscCase{R, 9, -1, 0}));

TEST(DifferentialsUsed, TableForEveryCount)
{
    // The position is the number of games. Fewer than five give no differential at all; from 17
    // games on each further game adds one, up to 10 of 20.
    const int expected[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(DifferentialsUsed(n), expected[n]) << n;
    }
}

TEST(LowestDifferentials, LowestDifferentialsForEveryCount)
{
    for (int n = 0; n <= 20; ++n) {
        auto player = test::MakePlayer("ANN");
        for (int slot = 0; slot < n; ++slot) {  // differentials n, n-1, ..., 1: newest is the highest
            player.histScore[static_cast<std::size_t>(slot)] = 80;
            player.histDiff[static_cast<std::size_t>(slot)] = static_cast<float>(n - slot);
        }
        const int k = DifferentialsUsed(n);
        // The lowest values lie in the oldest slots, so picking the newest games instead would
        // fail. With 9 games the three lowest are 1.0, 2.0 and 3.0: 60 tenths, and 5 x 3 x 4 = 60.
        const auto lowest = LowestDifferentialsOf(player);
        EXPECT_EQ(lowest.count, k) << n;
        EXPECT_EQ(lowest.sumTenths, 5L * k * (k + 1)) << n;  // 1.0 + ... + k.0 in tenths
    }
}

TEST(LowestDifferentials, GamesWithoutScoreOrDifferentialDoNotCount)
{
    auto player = test::MakePlayer("ANN");
    for (std::size_t slot = 0; slot < 6; ++slot) {
        player.histScore[slot] = 80;
        player.histDiff[slot] = 10.0F + static_cast<float>(slot);
    }
    player.histDiff[0] = 0.0F;  // a game on a course without slope
    player.histScore[1] = 0;    // a game corrected to 0
    // If the score of 0 did not rule this game out, it would be the lowest differential by far and
    // also the fifth game.
    player.histDiff[1] = -60.0F;
    EXPECT_EQ(LowestDifferentialsOf(player).count, 0);  // four games count: no index
    // The fifth counting game brings in one differential, and its own 9.5 is the lowest of the
    // five.
    player.histScore[6] = 80;
    player.histDiff[6] = 9.5F;
    EXPECT_EQ(LowestDifferentialsOf(player).count, 1);
    EXPECT_EQ(LowestDifferentialsOf(player).sumTenths, 95);
}

TEST(IndexFromLowest, TruncatedToTenthsAndCapped)
{
    // The arguments are the sum in tenths and the number of games; the average is multiplied by
    // 0.96.
    EXPECT_FLOAT_EQ(IndexFromLowest({127, 1}), 12.1F);  // 121.92 -> 121
    EXPECT_FLOAT_EQ(IndexFromLowest({1500, 10}), 14.4F);
    EXPECT_FLOAT_EQ(IndexFromLowest({4303, 10}), 40.4F);  // 41.3 is capped
    // 420.8 x 0.96 = 403.97, cut to 403: just under the cap, so this value is computed and not
    // held.
    EXPECT_FLOAT_EQ(IndexFromLowest({4208, 10}), 40.3F);
    EXPECT_FLOAT_EQ(IndexFromLowest({-20, 1}), -1.9F);  // -19.2 drops toward zero
    // Without counting games the result is 0, with no division by the count.
    EXPECT_FLOAT_EQ(IndexFromLowest({0, 0}), 0.0F);
}

// Worked in whole tenths, an exact product keeps its last digit: in floating point these land just
// below and were truncated a tenth too low.
TEST(IndexFromLowest, ExactProductsAreNotCutShort)
{
    struct Case {
        std::vector<float> lowest;
        float index;
    };
    // 161 + 185 + 204 = 550 tenths, and 550 / 3 x 0.96 is exactly 176. The second case is 325 / 3
    // x 0.96 = 104.
    for (const auto& c : {Case{{16.1F, 18.5F, 20.4F}, 17.6F}, Case{{7.6F, 12.0F, 12.9F}, 10.4F}}) {
        auto player = test::MakePlayer("ANN");
        const float others[] = {30.0F, 31.0F, 32.0F, 33.0F, 34.0F, 35.0F};  // nine games: the lowest 3 count
        for (std::size_t slot = 0; slot < 9; ++slot) {
            player.histScore[slot] = 90;
            player.histDiff[slot] = slot < 3 ? c.lowest[slot] : others[slot - 3];
        }
        EXPECT_FLOAT_EQ(IndexFromLowest(LowestDifferentialsOf(player)), c.index) << c.index;
    }
}

TEST(Differential, TenthsRoundedHalvesToEven)
{
    EXPECT_FLOAT_EQ(Differential(85, 72.75F, 113), 12.2F);  // 122.5 -> 122
    EXPECT_FLOAT_EQ(Differential(85, 72.65F, 113),
                    12.3F);  // the Single 72.65 is 72.6500015: 123.49998 -> 123
    EXPECT_FLOAT_EQ(Differential(88, 71.5F, 125), 14.9F);
    EXPECT_FLOAT_EQ(Differential(70, 72.0F, 113), -2.0F);
    // A slope of 0 gives 0.0 instead of a division by zero, and a differential of 0.0 is later
    // left out of the count.
    EXPECT_FLOAT_EQ(Differential(85, 72.0F, 0), 0.0F);
}

// The same index can give two course handicaps, because a half is rounded differently for a typed
// index and a computed one.
struct IndexCase {
    float index;
    int slope;
    int typed;     // from an index typed on the roster
    int computed;  // from an index the history produced
};

class CourseHandicapTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(CourseHandicapTest, FromIndexAndSlope)
{
    const auto& c = GetParam();
    EXPECT_EQ(TypedIndexCourseHandicap(c.index, c.slope), c.typed) << c.index;
    EXPECT_EQ(CourseHandicapFromIndex(c.index, c.slope), c.computed) << c.index;
}

// At slope 113 the index passes through unchanged, which puts 12.5 exactly on a half: typed it
// goes up to 13, computed it goes to the even 12. For 11.5 and 7.5 the even neighbour is the upper
// one, so both ways agree. A slope of 0 gives 0.
INSTANTIATE_TEST_SUITE_P(HalfRule, CourseHandicapTest,
                         ::testing::Values(IndexCase{12.5F, 113, 13, 12}, IndexCase{11.5F, 113, 12, 12},
                                           IndexCase{12.4F, 113, 12, 12}, IndexCase{7.5F, 113, 8, 8},
                                           IndexCase{20.0F, 130, 23, 23}, IndexCase{0.0F, 130, 0, 0},
                                           IndexCase{-2.5F, 113, -2, -2}, IndexCase{10.0F, 0, 0, 0}));

TEST(ApplyEscLimit, FloorAndEighteenHoleRows)
{
    auto player = test::MakePlayer("ANN");
    // No row in the table yields 5, so a 5 that is still there afterwards proves the limit was not
    // written.
    player.escLimit = 5;
    // The course handicap is held at -3, and RCGA gives 0 for anything below scratch.
    ApplyEscLimit(player, -5, HandicapRules::Rcga);
    EXPECT_EQ(player.courseHandicap, -3);
    EXPECT_EQ(player.escLimit, 0);
    player.escLimit = 5;
    ApplyEscLimit(player, 0, HandicapRules::Usga);
    EXPECT_EQ(player.courseHandicap, 0);
    EXPECT_EQ(player.escLimit, 5);  // no USGA row for 0
    ApplyEscLimit(player, 0, HandicapRules::Rcga);
    EXPECT_EQ(player.escLimit, 1);
    ApplyEscLimit(player, 15, HandicapRules::Usga);
    EXPECT_EQ(player.escLimit, 7);  // the 18-hole row (the 9-hole row would say 9)
}

TEST(StoredRules, NMeansCanadianWTheWorldSystemAndAnyOtherByteUsga)
{
    struct Case {
        std::uint8_t byte;
        HandicapRules rules;
    };
    for (const auto& c :
         {Case{'N', HandicapRules::Rcga}, Case{'W', HandicapRules::Whs}, Case{'Y', HandicapRules::Usga},
          Case{' ', HandicapRules::Usga}, Case{0, HandicapRules::Usga}}) {
        std::array<std::uint8_t, kSettingsRecordLength> bytes{};
        bytes[349] = c.byte;
        const auto settings = SettingsRecord::Decode(bytes.data());
        EXPECT_EQ(settings.usgaRules, c.rules) << int{c.byte};
        // A blank or a zero byte reads as USGA but is written back as it came, so decoding and
        // encoding do not change a stored file.
        EXPECT_EQ(settings.Encode()[349], c.byte) << "a byte that reads as the rules stays as it was";
        // Comparing addresses shows that both lookups lead to the same rule set object, not to an
        // equal copy.
        EXPECT_EQ(&RuleSetOf(settings), &RuleSetEntryOf(c.rules).rules);
    }
    std::array<std::uint8_t, kSettingsRecordLength> bytes{};
    auto settings = SettingsRecord::Decode(bytes.data());
    // The settings carry over from step to step, so each assignment really changes the rules. USGA
    // has to come last: set first, it would agree with the zero byte, and that byte would be kept
    // instead of 'Y'.
    for (const auto& [rules, letter] :
         {std::pair{HandicapRules::Whs, 'W'}, std::pair{HandicapRules::Rcga, 'N'},
          std::pair{HandicapRules::Usga, 'Y'}}) {
        settings.usgaRules = rules;
        settings = SettingsRecord::Decode(settings.Encode().data());
        EXPECT_EQ(settings.Encode()[349], letter);
    }
}

}  // namespace
}  // namespace quorvel
