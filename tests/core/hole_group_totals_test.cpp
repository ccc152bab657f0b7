/*
 * Checks the hole-by-hole totals of groups in two modes: best ball takes the lowest member score
 * on each hole, standard adds the members' scores up. ScoreGroupTotals chooses the eligible
 * players, forms one card per group and ranks the cards from the lowest total. The result also
 * lists each scored group's members by 1-based record number, including those who added nothing.
 */
#include "core/competitions/hole_group_totals.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quorvel {
namespace {

// Holes beyond the given ones are scored 4, and each net hole is one stroke lower, so net is gross
// less kHoles. With scored false the holes keep their scores and only the totals are 0, which
// shows that eligibility hangs on the total.
PlayerRecord Member(int group, std::vector<int> first, const char* inPlay = "Y", bool scored = true)
{
    PlayerRecord player;
    player.inPlay = inPlay;
    player.group = static_cast<std::int16_t>(group);
    player.holeScore.fill(4);
    for (std::size_t h = 0; h < first.size(); ++h) {
        player.holeScore[h] = static_cast<std::int16_t>(first[h]);
    }
    player.netHoleScore = player.holeScore;
    for (auto& hole : player.netHoleScore) {
        hole = static_cast<std::int16_t>(hole - 1);
    }
    player.grossScore = scored ? std::accumulate(player.holeScore.begin(), player.holeScore.end(), 0) : 0;
    player.netScore = scored ? player.grossScore - kHoles : 0;
    return player;
}

TEST(BestBall, TakesTheBestMemberScoreOfEachHole)
{
    const PlayerRecords players = {Member(1, {4, 3}), Member(1, {5, 3}), Member(1, {6, 3})};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::BestBall, SortBasis::Gross);
    ASSERT_EQ(groups.ranked.size(), 1u);
    EXPECT_EQ(groups.ranked[0].holes[0], 4);
    EXPECT_EQ(groups.ranked[0].holes[1], 3);
    // 4 + 3 + 64 = 71.
    EXPECT_EQ(groups.ranked[0].total, 4 + 3 + 16 * 4);
    EXPECT_EQ(ScoreGroupTotals(players, GroupTotalMode::BestBall, SortBasis::Net).ranked[0].holes[0], 3);
}

TEST(BestBall, AHoleNobodyBetteredStaysTwentyOutsideTheTotal)
{
    // The best score starts at 20 and gives way only to a lower one. Neither 20 nor 23 is lower,
    // so the hole keeps the start value and the total is the other 17 holes, 68.
    const PlayerRecords players = {Member(1, {20}), Member(1, {23})};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::BestBall, SortBasis::Gross);
    ASSERT_EQ(groups.ranked.size(), 1u);
    EXPECT_EQ(groups.ranked[0].holes[0], kBestBallStart);
    EXPECT_EQ(groups.ranked[0].total, 17 * 4);
}

TEST(BestBall, AMemberWithoutAScoreOnAHoleMakesItZero)
{
    // The zero is lower than the 5 and so wins the hole, leaving 17 x 4 = 68 in the total.
    const PlayerRecords players = {Member(1, {0}), Member(1, {5})};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::BestBall, SortBasis::Gross);
    ASSERT_EQ(groups.ranked.size(), 1u);
    EXPECT_EQ(groups.ranked[0].holes[0], 0);
    EXPECT_EQ(groups.ranked[0].total, 17 * 4);
}

TEST(StandardGroupTotal, AddsUpTheMembersScores)
{
    const PlayerRecords players = {Member(1, {4, 5}), Member(1, {6, 3}), Member(1, {25})};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::Standard, SortBasis::Gross);
    ASSERT_EQ(groups.ranked.size(), 1u);
    // 4 + 6 + 25 = 35: the 25 counts in full, as the best-ball start of 20 plays no part here. On
    // the second hole the third member has the default 4, so 5 + 3 + 4 = 12.
    EXPECT_EQ(groups.ranked[0].holes[0], 35);
    EXPECT_EQ(groups.ranked[0].holes[1], 12);
    const double members = players[0].grossScore + players[1].grossScore + players[2].grossScore;
    EXPECT_EQ(groups.ranked[0].total, static_cast<int>(members));
    EXPECT_EQ(ScoreGroupTotals(players, GroupTotalMode::Standard, SortBasis::Net).ranked[0].total,
              static_cast<int>(members) - 3 * kHoles);
}

std::vector<int> GroupOrder(const GroupTotals& groups)
{
    std::vector<int> order;
    for (const auto& group : groups.ranked) {
        order.push_back(group.group);
    }
    return order;
}

// The rank is 0-based, the record numbers returned are 1-based.
std::vector<int> MembersOf(const GroupTotals& groups, std::size_t rank)
{
    const auto members = groups.Members(groups.ranked[rank]);
    return {members.begin(), members.end()};
}

TEST(GroupTotals, RanksLowestFirstAndEqualTotalsByGroupNumber)
{
    // With one member per group both modes give the same totals: 73, 73, 71 and 74 in record
    // order. Groups 1 and 3 tie, and group 1 goes first although its record comes later.
    const PlayerRecords players = {Member(3, {5}), Member(1, {5}), Member(2, {3}), Member(4, {6})};
    for (const auto mode : {GroupTotalMode::BestBall, GroupTotalMode::Standard}) {
        EXPECT_EQ(GroupOrder(ScoreGroupTotals(players, mode, SortBasis::Gross)),
                  (std::vector<int>{2, 1, 3, 4}));
    }
}

TEST(GroupTotals, AGroupWithoutEligiblePlayersGetsNoTotal)
{
    // Group 1 is all out of play or without a score, group 3 has nobody; group 2 scores.
    const PlayerRecords players = {Member(1, {3}, "N"), Member(1, {3}, "Y", false),
                                   Member(2, {5}),      Member(4, {5}),
                                   Member(0, {1}),      Member(-1, {1})};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::BestBall, SortBasis::Gross);
    // The players left out all have a lower first hole than the 5 of groups 2 and 4, so counting
    // one of them would put a wrong group in front. Groups 2 and 4 tie on 73.
    EXPECT_EQ(GroupOrder(groups), (std::vector<int>{2, 4}));
    EXPECT_EQ(MembersOf(groups, 0), (std::vector<int>{3}));
    EXPECT_EQ(MembersOf(groups, 1), (std::vector<int>{4}));
}

TEST(GroupTotals, ListsEveryMemberOfAScoredGroup)
{
    // The out-of-play member and the one without a score are listed but add nothing.
    const PlayerRecords players = {Member(2, {5}), Member(1, {9}), Member(2, {1}, "N"),
                                   Member(2, {1}, "Y", false)};
    const auto groups = ScoreGroupTotals(players, GroupTotalMode::Standard, SortBasis::Gross);
    ASSERT_EQ(groups.ranked.size(), 2u);
    // Group 2 has 5 + 68 = 73 against 9 + 68 = 77 for group 1.
    EXPECT_EQ(groups.ranked[0].group, 2);
    EXPECT_EQ(MembersOf(groups, 0), (std::vector<int>{1, 3, 4}));
    // Counting the other two members would make this 5 + 1 + 1 = 7.
    EXPECT_EQ(groups.ranked[0].holes[0], 5);
    EXPECT_EQ(MembersOf(groups, 1), (std::vector<int>{2}));
}

}  // namespace
}  // namespace quorvel
