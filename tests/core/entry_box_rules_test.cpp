/*
 * Checks the rules that turn typed box text into a round: when the cursor moves on, how values are
 * parsed and clamped, and how totals and nets follow. ScoreGrid works in two steps, a Type call
 * that stores the text and a Leave call that clamps or recalculates, so the tests make them in
 * that order. The last tests cover the player list, where a line carries the record number that
 * leads back to the player, and the names read straight from the competition file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/common/box_text.h"
#include "core/entry/box_rules.h"
#include "core/entry/player_list.h"
#include "core/entry/score_grid.h"
#include "golf_fixtures.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

struct AdvanceCase {
    int hole;
    const char* text;
    HoleAdvance expected;
};

class HoleAdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(HoleAdvanceTest, CompleteValuesMoveOn)
{
    EXPECT_EQ(HoleBoxAdvance(GetParam().hole, GetParam().text), GetParam().expected) << GetParam().text;
}

// A lone 1 stays in the box because it can still grow into 10 to 19, while 2 to 9 count as
// complete. On hole 18 there is no next box, so a complete value leads to the save button. There
// 25 moves on, although 20 stays on hole 3.
INSTANTIATE_TEST_SUITE_P(
    Holes, HoleAdvanceTest,
    ::testing::Values(AdvanceCase{3, "4", HoleAdvance::NextHole}, AdvanceCase{3, "1", HoleAdvance::Stay},
                      AdvanceCase{3, "", HoleAdvance::Stay}, AdvanceCase{3, "0", HoleAdvance::Stay},
                      AdvanceCase{3, "2", HoleAdvance::NextHole}, AdvanceCase{3, "9", HoleAdvance::NextHole},
                      AdvanceCase{3, "10", HoleAdvance::NextHole},
                      AdvanceCase{3, "19", HoleAdvance::NextHole}, AdvanceCase{3, "20", HoleAdvance::Stay},
                      AdvanceCase{17, "5", HoleAdvance::NextHole},
                      AdvanceCase{18, "2", HoleAdvance::SaveButton}, AdvanceCase{18, "1", HoleAdvance::Stay},
                      AdvanceCase{18, "25", HoleAdvance::SaveButton}));

TEST(BoxClamps, TotalAndStatisticsAreHeldToTheirRanges)
{
    EXPECT_EQ(ClampTotalText("250"), "200");
    EXPECT_EQ(ClampTotalText("200"), "200");
    EXPECT_EQ(ClampTotalText("85"), "85");
    // Negative totals rise to 0, but an empty text stays empty instead of turning into 0.
    EXPECT_EQ(ClampTotalText("-4"), "0");
    EXPECT_EQ(ClampTotalText(""), "");
    EXPECT_EQ(ClampStatisticText("120"), "99");
    EXPECT_EQ(ClampStatisticText("99"), "99");
    EXPECT_EQ(ClampStatisticText("14"), "14");
}

TEST(BoxClamps, TotalOnlyNetNeedsBothFirstHolesEmpty)
{
    // The net is the total less the handicap: 85 - 12 = 73, and a handicap of -2 adds strokes, 85
    // + 2 = 87. A 0 in a first hole counts as empty. The two texts stand for the first hole of
    // each nine, and a score in either one means there is no total-only net.
    EXPECT_EQ(TotalOnlyNet("", "", "85", 12), 73);
    EXPECT_EQ(TotalOnlyNet("0", "", "85", -2), 87);
    EXPECT_EQ(TotalOnlyNet("4", "", "85", 12), std::nullopt);
    EXPECT_EQ(TotalOnlyNet("", "5", "85", 12), std::nullopt);
    EXPECT_EQ(TotalOnlyNet("", "", "", 12), std::nullopt);
}

TEST(BoxValues, NumberAtTheStartOfTheText)
{
    EXPECT_EQ(TextValue("12.5"), 12.5);
    // Leading blanks are skipped and parsing stops at the first character that cannot continue the
    // number, here the x or a second decimal point. Text without digits gives 0.
    EXPECT_EQ(TextValue(" -3.2x"), -3.2);
    EXPECT_EQ(TextValue("1.2.3"), 1.2);
    EXPECT_EQ(TextValue(""), 0);
    EXPECT_EQ(TextValue("-"), 0);
    // Values too large for a 16-bit integer are held at its maximum instead of wrapping.
    EXPECT_EQ(TextInteger("99999999"), 32767);
}

TEST(ScoreGridRules, LeavingHolesKeepsTotalsAndNets)
{
    ScoreGrid grid(test::MakeCourse(), 5);
    for (int hole = 1; hole <= 9; ++hole) {
        EXPECT_EQ(grid.TypeHole(hole, "5"), HoleAdvance::NextHole);
        ASSERT_TRUE(grid.LeaveHole(hole).ok());
    }
    EXPECT_EQ(grid.values().total, "45");
    EXPECT_EQ(grid.values().net, "42");  // strokes on the holes ranked 1, 3 and 5
    // Emptying a hole takes its score out again. Hole 2 had a stroke, so its net was 4: the total
    // falls from 45 to 40 and the net from 42 to 38. netHoleWork counts from zero, so index 1 is
    // hole 2.
    grid.TypeHole(2, "");
    ASSERT_TRUE(grid.LeaveHole(2).ok());
    EXPECT_EQ(grid.values().netHoleWork[1], 0);
    EXPECT_EQ(grid.values().total, "40");
    EXPECT_EQ(grid.values().net, "38");
}

TEST(ScoreGridRules, HoleWithoutRankKeepsItsNetButTotalsFollow)
{
    auto course = test::MakeCourse();
    // Rank 0 means that the course has no ranking for hole 1, so LeaveHole cannot assign strokes
    // and returns an error. The total is updated all the same.
    course.hcpRank[0] = 0;
    ScoreGrid grid(course, 5);
    grid.TypeHole(1, "6");
    const auto left = grid.LeaveHole(1);
    ASSERT_FALSE(left.ok());
    EXPECT_EQ(left.error().message, "Enter Course Hole Pars/Ratings First!");
    EXPECT_EQ(grid.values().netHoleWork[0], 0);
    EXPECT_EQ(grid.values().total, "6");
}

TEST(ScoreGridRules, TotalOnlyIsClampedBeforeTheNet)
{
    ScoreGrid grid(test::MakeCourse(), 12);
    grid.TypeTotal("85");
    EXPECT_TRUE(grid.LeaveTotal());
    EXPECT_EQ(grid.values().net, "73");
    // The order matters: 250 is first cut to 200 and then loses the 12, giving 188. Taking the net
    // first would give 238.
    grid.TypeTotal("250");
    EXPECT_TRUE(grid.LeaveTotal());
    EXPECT_EQ(grid.values().total, "200");
    EXPECT_EQ(grid.values().net, "188");
    grid.TypeStatistic(kPuttsBox, "140");
    grid.LeaveStatistic(kPuttsBox);
    EXPECT_EQ(grid.values().statistics[kPuttsBox], "99");
}

TEST(ScoreGridRules, LoadingShowsTheStoredRoundRounded)
{
    auto player = test::MakePlayer("ANN", 3);
    player.holeScore[0] = 4;
    player.netHoleScore[0] = 3;
    player.grossScore = 35.5;  // halves to even
    // The stored net carries a countback fraction, which rounding removes: 32.840625 shows as 33.
    player.netScore = 32.840625;
    player.putts = 15;
    const auto grid = ScoreGrid::ForPlayer(player, test::MakeCourse());
    EXPECT_EQ(grid.values().holes[0], "4");
    // A stored 0 means not entered, so its box stays empty. The same holds for the fairways below.
    EXPECT_EQ(grid.values().holes[1], "");
    EXPECT_EQ(grid.values().netHoleWork[0], 3);
    EXPECT_EQ(grid.values().total, "36");
    EXPECT_EQ(grid.values().net, "33");
    EXPECT_EQ(grid.values().statistics[kPuttsBox], "15");
    EXPECT_EQ(grid.values().statistics[kFairwaysBox], "");
}

TEST(PlayerListLines, NumberIsReadBackFromTheLastFiveCharacters)
{
    const auto player = test::MakePlayer("JOHN SMITH");
    const auto line = PlayerListLine(player, 7);
    EXPECT_EQ(line, "JOHN SMITH " + std::string(40, ' ') + " 7");
    EXPECT_EQ(PlayerNumberFromLine(line), 7);
    EXPECT_EQ(PlayerNumberFromLine(PlayerListLine(player, 12)), 12);
    // A text shorter than five characters is read whole.
    EXPECT_EQ(PlayerNumberFromLine("12"), 12);
}

TEST(PlayerListLines, OneLinePerRecordInRecordOrder)
{
    test::TempFolder folder;
    DataFolder data(folder.path());
    const auto file = OpenCompetitionFile(data, "LEAGUE.REC");
    ASSERT_TRUE(file.Append(test::MakePlayer("ZED")).ok());
    ASSERT_TRUE(file.Append(test::MakePlayer("AMY")).ok());
    const auto lines = FillPlayerList(file);
    ASSERT_TRUE(lines.ok());
    ASSERT_EQ(lines->size(), 2U);
    // Record numbers start at 1 and follow the file, so AMY stays second even though she sorts
    // before ZED.
    EXPECT_EQ(PlayerNumberFromLine((*lines)[1]), 2);
    EXPECT_EQ((*lines)[1].substr(0, 3), "AMY");
}

TEST(PlayerNames, EachWholeRecordsNameAsDecodingGivesIt)
{
    test::TempFolder folder;
    DataFolder data(folder.path());
    const auto file = OpenCompetitionFile(data, "LEAGUE.REC");
    EXPECT_TRUE(ReadPlayerNames(file)->empty());  // no file yet
    // The literal is split after \xDC because a hex escape takes in as many hex digits as follow,
    // and B and E are hex digits.
    for (const char* name : {"ZED", "ANNE-MARIE OCONNELL-SMITHSO",
                             "LOW \xDC"
                             "BER"}) {
        ASSERT_TRUE(file.Append(test::MakePlayer(name)).ok());
    }
    // A record's worth of bytes cut short at the end is no player.
    std::ofstream(file.raw().path(), std::ios::binary | std::ios::app) << "TRAILING PART";
    // Names read on their own must match those from decoding whole records, including the
    // 27-character name and the byte above 127.
    const auto names = ReadPlayerNames(file);
    const auto all = file.ReadAll();
    ASSERT_TRUE(names.ok() && all.ok());
    ASSERT_EQ(names->size(), 3U);
    for (std::size_t i = 0; i < names->size(); ++i) {
        EXPECT_EQ((*names)[i], all->records[i].name);
    }
    EXPECT_EQ((*names)[1], "ANNE-MARIE OCONNELL-SMITHSO");
    EXPECT_EQ((*names)[2],
              "LOW \xDC"
              "BER");
}

}  // namespace
}  // namespace quorvel
