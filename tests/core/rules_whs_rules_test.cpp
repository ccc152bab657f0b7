// The worked examples of the Rules of Handicapping (2024) and of the golf associations' guidance,
// reproduced by the World Handicap System rule set.

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/game_history.h"
#include "core/rules/update_handicap.h"
#include "core/rules/whs_rules.h"
#include "golf_fixtures.h"

namespace quorvel {
namespace {

const CalendarDate kToday{2026, 3, 7};

SettingsRecord WhsSettings(int pcc = 0)
{
    auto settings = test::MakeSettings();
    settings.usgaRules = HandicapRules::Whs;
    settings.pcc = static_cast<std::int8_t>(pcc);
    return settings;
}

// A player whose history holds these differentials, newest first.
PlayerRecord WithDifferentials(const std::vector<float>& differentials, float index)
{
    auto player = test::MakePlayer("ANN");
    player.handicapIndex = index;
    for (std::size_t slot = 0; slot < differentials.size(); ++slot) {
        player.histScore[slot] = 90;
        player.histDiff[slot] = differentials[slot];
        player.histDate[slot] = "02-01-26";
    }
    return player;
}

// An 18-hole round of all 4s on the par-72 test course, with one hole changed.
void PlayRound(PlayerRecord& player, int hole = 0, int score = 4)
{
    player.holeScore.fill(4);
    player.holeScore[static_cast<std::size_t>(hole)] = static_cast<std::int16_t>(score);
    player.grossScore = 68 + score;
}

TEST(WhsRounding, HalvesGoUpAndMinusDifferentialsRoundTowardZero)
{
    // Rule 5.1c, in hundredths to tenths: -1.54 and -1.55 give -1.5, -1.56 gives -1.6; a positive
    // half goes up: 12.25 gives 12.3.
    EXPECT_EQ(RoundHalfUpDivision(-154, 10), -15);
    EXPECT_EQ(RoundHalfUpDivision(-155, 10), -15);
    EXPECT_EQ(RoundHalfUpDivision(-156, 10), -16);
    EXPECT_EQ(RoundHalfUpDivision(1225, 10), 123);
    EXPECT_EQ(RoundHalfUpDivision(1224, 10), 122);
}

TEST(WhsDifferential, ScoreDifferentialOfEighteenHoles)
{
    // (113 / 125) x (94 - 73.0 - 0) = 18.98 -> 19.0
    EXPECT_EQ(WhsDifferential(94, 73.0F, 125, 0).Rounded(), 190);
    // the same day with a PCC of +1: (113 / 125) x 20 = 18.08 -> 18.1
    EXPECT_EQ(WhsDifferential(94, 73.0F, 125, 1).Rounded(), 181);
    // below the rating: (113 / 113) x (70 - 71.5) = -1.5
    EXPECT_EQ(WhsDifferential(70, 71.5F, 113, 0).Rounded(), -15);
}

TEST(WhsDifferential, SavedRoundStoresTheAdjustedScoreAndDifferential)
{
    auto player = test::MakePlayer("ANN");
    player.handicapIndex = 2.0F;
    PlayRound(player, 0, 7);  // 75 on a course rated 73.0 / 125
    auto course = test::MakeCourse(test::RanksOverEighteen(), 73.0F, 125);
    UpdateHandicap(player, HandicapUpdate::AddRound, course, WhsSettings(-1), kToday);
    EXPECT_EQ(player.histScore[0], 75);
    EXPECT_FLOAT_EQ(player.histDiff[0], 2.7F);  // 113 / 125 x (75 - 73.0 + 1) = 2.71
    EXPECT_EQ(player.histDate[0], "03-07-26");
}

TEST(WhsCourseHandicap, EighteenAndNineHoles)
{
    // Rule 6.1a: 27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31; 7.9 gives 8.12 -> 8
    EXPECT_EQ(WhsCourseHandicap(27.7F, 71.1F, 129, 72), 31);
    EXPECT_EQ(WhsCourseHandicap(7.9F, 71.1F, 129, 72), 8);
    // a half goes up, for a plus handicap too
    EXPECT_EQ(WhsCourseHandicap(10.0F, 72.5F, 113, 72), 11);
    EXPECT_EQ(WhsCourseHandicap(-2.0F, 71.5F, 113, 72), -2);
    // Rule 6.1b: 8.7 / 2 = 4.35 -> 4.4; 4.4 x 121 / 113 + (35.3 - 36) = 4.01 -> 4
    EXPECT_EQ(WhsNineHoleCourseHandicap(8.7F, 35.3F, 121, 36), 4);
}

TEST(WhsCourseHandicap, RosterUsesTheNineOfANineHoleSetting)
{
    auto course = test::MakeCourse(test::RanksWithinNine(), 35.3F, 121);
    course.par.fill(0);
    std::fill(course.par.begin(), course.par.begin() + 9, 4);
    course.rating = {35.3F, 0.0F, 35.3F};
    course.slope = {121, 0, 121};
    EXPECT_EQ(WhsRuleSet().TypedIndexCourseHandicap(8.7F, course), 4);
    const auto eighteen = test::MakeCourse(test::RanksOverEighteen(), 71.1F, 129);
    EXPECT_EQ(WhsRuleSet().TypedIndexCourseHandicap(27.7F, eighteen), 31);
}

TEST(WhsNetDoubleBogey, MaximumHoleScore)
{
    // Course handicap 20: stroke indexes 1 and 2 get two strokes, the others one.
    EXPECT_EQ(MaximumHoleScore(4, WhsStrokesOnHole(1, 20, 18), true), 8);
    EXPECT_EQ(MaximumHoleScore(4, WhsStrokesOnHole(3, 20, 18), true), 7);
    // A plus 2 gives strokes back on stroke indexes 17 and 18.
    EXPECT_EQ(MaximumHoleScore(4, WhsStrokesOnHole(18, -2, 18), true), 5);
    EXPECT_EQ(MaximumHoleScore(4, WhsStrokesOnHole(16, -2, 18), true), 6);
    // A course handicap above 36 gives a third stroke on the hardest holes.
    EXPECT_EQ(WhsStrokesOnHole(2, 38, 18), 3);
    // No index yet: par + 5.
    EXPECT_EQ(MaximumHoleScore(4, 0, false), 9);
}

TEST(WhsNetDoubleBogey, AdjustedGrossScoreCapsEachHole)
{
    struct Case {
        float index;
        int hole;   // hole 1 has stroke index 1, hole 9 stroke index 17
        int score;  // on that par 4
        int adjusted;
    };
    // index 20.0 on 72.0 / 113: course handicap 20
    for (const auto& c :
         {Case{20.0F, 0, 11, 76}, Case{20.0F, 8, 9, 75}, Case{20.0F, 8, 7, 75}, Case{0.0F, 0, 11, 77}}) {
        auto player = test::MakePlayer("ANN");
        player.handicapIndex = c.index;
        PlayRound(player, c.hole, c.score);
        UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(), WhsSettings(), kToday);
        EXPECT_EQ(player.histScore[0], c.adjusted) << c.index << " hole " << c.hole + 1 << ": " << c.score;
    }
}

TEST(WhsNineHoles, NineHoleScoreMakesAnEighteenHoleDifferential)
{
    // 113 / 121 x (45 - 35.3) = 9.059, plus the expected 0.52 x 8.7 + 1.2 = 5.724: 14.78 -> 14.8
    EXPECT_EQ(ExpectedNineHoleDifferentialThousandths(8.7F), 5724);
    EXPECT_EQ(WhsNineHoleDifferential(45, 35.3F, 121, 0, 8.7F).Rounded(), 148);
    // half the PCC counts over nine holes: 113 / 121 x (45 - 35.3 - 1.0) + 5.724 = 13.849 -> 13.8
    EXPECT_EQ(WhsNineHoleDifferential(45, 35.3F, 121, 2, 8.7F).Rounded(), 138);

    auto player = test::MakePlayer("ANN");
    player.handicapIndex = 8.7F;
    std::fill(player.holeScore.begin(), player.holeScore.begin() + 9, std::int16_t{5});
    player.grossScore = 45;
    auto course = test::MakeCourse(test::RanksOverEighteen(), 70.6F, 121);
    course.rating = {35.3F, 35.3F, 70.6F};
    UpdateHandicap(player, HandicapUpdate::AddRound, course, WhsSettings(), kToday);
    EXPECT_EQ(player.histScore[0], 45);
    EXPECT_FLOAT_EQ(player.histDiff[0], 14.8F);
}

TEST(WhsIndex, TableForFewerThanTwentyScores)
{
    struct Row {
        int scores;
        int count;
        int adjustment;
    };
    for (const auto& row :
         {Row{2, 0, 0}, Row{3, 1, -20}, Row{4, 1, -10}, Row{5, 1, 0}, Row{6, 2, -10}, Row{7, 2, 0},
          Row{8, 2, 0}, Row{9, 3, 0}, Row{11, 3, 0}, Row{12, 4, 0}, Row{14, 4, 0}, Row{15, 5, 0},
          Row{16, 5, 0}, Row{17, 6, 0}, Row{18, 6, 0}, Row{19, 7, 0}, Row{20, 8, 0}}) {
        const auto used = WhsDifferentialsUsed(row.scores);
        EXPECT_EQ(used.count, row.count) << row.scores;
        EXPECT_EQ(used.adjustmentTenths, row.adjustment) << row.scores;
    }
}

TEST(WhsIndex, InitialIndexFromThreeAndSixScores)
{
    // Interpretations of Rule 5.2: 15.3, 15.2, 16.6 give 15.2 - 2.0 = 13.2
    EXPECT_EQ(WhsIndexTenths({153, 152, 166}), 132);
    EXPECT_EQ(WhsIndexTenths({407, 424, 361}), 341);
    // three more, 45.9, 43.6, 45.0: the lowest two average 38.4, less 1.0
    EXPECT_EQ(WhsIndexTenths({407, 424, 361, 459, 436, 450}), 374);
    EXPECT_EQ(WhsIndexTenths({407, 424}), std::nullopt);

    auto player = WithDifferentials({45.9F, 43.6F, 45.0F, 40.7F, 42.4F, 36.1F}, 0.0F);
    UpdateHandicap(player, HandicapUpdate::Recompute, test::MakeCourse(), WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(player.handicapIndex, 37.4F);
    EXPECT_EQ(player.courseHandicap, 37);

    auto typed = WithDifferentials({15.0F, 16.0F}, 12.3F);
    UpdateHandicap(typed, HandicapUpdate::Recompute, test::MakeCourse(), WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(typed.handicapIndex, 12.3F);  // two scores: the index stays as typed
}

TEST(WhsIndex, BestEightOfTwentyWithoutTheOldFactorAndAtMost54)
{
    std::vector<float> differentials(20, 60.0F);
    auto player = WithDifferentials(differentials, 0.0F);
    UpdateHandicap(player, HandicapUpdate::Recompute, test::MakeCourse(), WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(player.handicapIndex, 54.0F);

    for (std::size_t i = 0; i < 8; ++i) {
        differentials[i] = 10.0F + 0.1F * static_cast<float>(i);  // 10.0 .. 10.7: mean 10.35 -> 10.4
    }
    player = WithDifferentials(differentials, 0.0F);
    UpdateHandicap(player, HandicapUpdate::Recompute, test::MakeCourse(), WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(player.handicapIndex, 10.4F);
    const std::vector<int> counting{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(WhsRuleSet().CountingSlots(player), counting);
}

TEST(WhsCaps, SoftAndHardCap)
{
    // soft cap: average 11.6, low 6.5: 11.6 - (5.1 - 3.0) / 2 = 10.55 -> 10.6
    EXPECT_EQ(CappedIndexTenths(116, 65), 106);
    // hard cap: average 18.2, low 10.2: soft 15.7 is still 5.5 above, so 15.2
    EXPECT_EQ(CappedIndexTenths(182, 102), 152);
    // low 10.0 and 13.4 calculated: 13.2
    EXPECT_EQ(CappedIndexTenths(134, 100), 132);
    EXPECT_EQ(CappedIndexTenths(130, 100), 130);  // up to 3.0 above the low, no cap
    EXPECT_EQ(CappedIndexTenths(80, 100), 80);    // no limit downward
}

TEST(WhsCaps, LowIndexOfTheLastYearCapsTheIndexOnceTwentyScoresAreKept)
{
    std::vector<float> differentials(19, 30.0F);
    for (std::size_t i = 0; i < 7; ++i) {
        differentials[i] = 11.6F;
    }
    auto player = WithDifferentials(differentials, 11.6F);
    SetLowIndex(player, {6.5F, "06-01-25"});
    PlayRound(player);  // 72 on 60.4 / 113: 11.6, the twentieth score; the best 8 average 11.6
    auto course = test::MakeCourse(test::RanksOverEighteen(), 60.4F, 113);
    UpdateHandicap(player, HandicapUpdate::AddRound, course, WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(player.histDiff[0], 11.6F);
    EXPECT_FLOAT_EQ(player.handicapIndex, 10.6F);  // soft cap against 6.5
    ASSERT_TRUE(LowIndexOf(player));
    EXPECT_FLOAT_EQ(LowIndexOf(player)->index, 6.5F);  // the low of the last 365 days stays

    // a low older than 365 days no longer caps; the new index becomes the low
    auto later = WithDifferentials(differentials, 11.6F);
    SetLowIndex(later, {6.5F, "01-01-25"});
    PlayRound(later);
    UpdateHandicap(later, HandicapUpdate::AddRound, course, WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(later.handicapIndex, 11.6F);
    EXPECT_FLOAT_EQ(LowIndexOf(later)->index, 11.6F);
    EXPECT_EQ(LowIndexOf(later)->date, "03-07-26");
}

TEST(WhsExceptionalScore, ReductionTable)
{
    EXPECT_EQ(ExceptionalScoreReductionTenths(WhsDifferential(78, 71.2F, 113, 0), 14.8F), 10);  // 8.0 below
    EXPECT_EQ(ExceptionalScoreReductionTenths(WhsDifferential(76, 71.2F, 113, 0), 14.8F), 20);  // 10.0 below
    EXPECT_EQ(ExceptionalScoreReductionTenths(WhsDifferential(79, 71.2F, 113, 0), 14.8F), 10);  // 7.0 below
    EXPECT_EQ(ExceptionalScoreReductionTenths(WhsDifferential(80, 71.2F, 113, 0), 14.8F), 0);   // 6.0 below
}

TEST(WhsExceptionalScore, EightBelowTakesOneOffEveryDifferential)
{
    // Index 14.8 from the best 8 of 20; a differential of 6.8 would make it 13.5, the exceptional
    // score reduction makes it 12.5.
    std::vector<float> differentials{14.0F, 14.2F, 14.4F, 14.5F, 14.6F, 14.7F, 14.8F, 17.2F};
    for (int i = 0; i < 11; ++i) {
        differentials.push_back(18.0F + static_cast<float>(i));
    }
    differentials.push_back(30.0F);  // the oldest, pushed out by the new round
    auto player = WithDifferentials(differentials, 14.8F);
    PlayRound(player, 1, 6);  // 74 on 67.2 / 113: 6.8 (the 6 is within net double bogey, 4 + 2 + 1)
    auto course = test::MakeCourse(test::RanksOverEighteen(), 67.2F, 113);
    UpdateHandicap(player, HandicapUpdate::AddRound, course, WhsSettings(), kToday);
    EXPECT_FLOAT_EQ(player.histDiff[0], 5.8F);  // 6.8, less the reduction
    EXPECT_FLOAT_EQ(player.histDiff[1], 13.0F);
    EXPECT_FLOAT_EQ(player.histDiff[19], 28.0F - 1.0F);
    EXPECT_FLOAT_EQ(player.handicapIndex, 12.5F);
}

TEST(WhsLowIndex, KeptInReservedBytesThatOtherRulesLeaveAlone)
{
    auto player = WithDifferentials(std::vector<float>(19, 20.0F), 20.0F);
    PlayRound(player);
    const auto before = player.Encode();
    auto usga = player;
    UpdateHandicap(usga, HandicapUpdate::AddRound, test::MakeCourse(), test::MakeSettings(), kToday);
    const auto usgaBytes = usga.Encode();
    for (std::size_t offset = 1308; offset < 1346; ++offset) {
        EXPECT_EQ(usgaBytes[offset], before[offset]) << offset;
    }
    EXPECT_FALSE(LowIndexOf(usga));

    UpdateHandicap(player, HandicapUpdate::AddRound, test::MakeCourse(), WhsSettings(), kToday);
    ASSERT_TRUE(LowIndexOf(player));
    EXPECT_FLOAT_EQ(LowIndexOf(player)->index, player.handicapIndex);
    EXPECT_EQ(PlayerRecord::Decode(player.Encode().data()).Encode(), player.Encode());
    EXPECT_FLOAT_EQ(LowIndexOf(PlayerRecord::Decode(player.Encode().data()))->index, player.handicapIndex);
}

}  // namespace
}  // namespace quorvel
