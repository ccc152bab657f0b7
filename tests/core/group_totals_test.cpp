/*
 * Checks three steps on lists of players: adding up a score per group into a table of slots,
 * sorting that table and finding the records behind each slot, and ranking single players by gross
 * or net. The tests build short record lists by hand and compare the outcome as (group, total)
 * pairs or as record numbers. A record number is the 1-based position in the player list, so the
 * order of the records is part of each test's input. Slots and ranking entries that stand for
 * nobody stay in the result, and several tests check where they end up.
 */
#include "core/competitions/group_totals.h"

#include <gtest/gtest.h>

#include "core/competitions/standard_ranking.h"

namespace quorvel {
namespace {

// Leaves the net score alone; tests that rank on net set it on the finished records.
PlayerRecord Player(int group, double gross, const char* inPlay = "Y")
{
    PlayerRecord player;
    player.group = static_cast<std::int16_t>(group);
    player.grossScore = gross;
    player.inPlay = inPlay;
    return player;
}

// The score function handed to TotalGroups. The cast cuts off any fraction, so 80.12 would add 80
// to its group.
int Gross(const PlayerRecord& player)
{
    return static_cast<int>(player.grossScore);
}

// Drops the slots with group 0 but keeps the order of the others, so a comparison also checks the
// slot order.
std::vector<std::pair<int, int>> Used(const GroupTable& table)
{
    std::vector<std::pair<int, int>> used;
    for (const auto& slot : table) {
        if (slot.group > 0) {
            used.emplace_back(slot.group, slot.total);
        }
    }
    return used;
}

using Slots = std::vector<std::pair<int, int>>;

TEST(GroupTotalsTest, SlotsInGroupOrder)
{
    struct Case {
        const char* what;
        PlayerRecords players;
        Slots slots;  // (group, total) of the used slots, in slot order
    };
    // In the first case group 1 adds 75 + 75 = 150 and group 2 adds 70 + 72 = 142. Group 1 has a
    // slot even with nothing to count, while a later group needs a counted player: the 90 of group
    // 3 is out of play, so the slots run 1, 2, 4.
    const Case cases[] = {
        {"three groups",
         {Player(2, 70), Player(1, 75), Player(1, 75), Player(3, 77), Player(2, 72)},
         {{1, 150}, {2, 142}, {3, 77}}},
        {"group 1 without a counted player still gets a slot",
         {Player(1, 0), Player(2, 71), Player(3, 73)},
         {{1, 0}, {2, 71}, {3, 73}}},
        {"a later group without players gets none",
         {Player(2, 80), Player(4, 81), Player(3, 90, "N")},
         {{1, 0}, {2, 80}, {4, 81}}},
        {"players of group 0 never count", {Player(0, 70), Player(1, 72)}, {{1, 72}}},
        {"no groups at all", {Player(0, 70)}, {{1, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Used(TotalGroups(c.players, Gross)), c.slots) << c.what;
    }
}

// A club field of 300 players in foursomes: all 75 groups are totalled.
TEST(GroupTotalsTest, EveryGroupOfAClubFieldHasASlot)
{
    PlayerRecords players;
    for (int player = 0; player < 300; ++player) {
        // Integer division puts players 0 to 3 in group 1 and 296 to 299 in group 75, each group
        // adding 4 x 70 = 280.
        players.push_back(Player(player / 4 + 1, 70));
    }
    const auto used = Used(TotalGroups(players, Gross));
    ASSERT_EQ(used.size(), 75u);
    EXPECT_EQ(used.front(), std::make_pair(1, 280));
    EXPECT_EQ(used.back(), std::make_pair(75, 280));
}

TEST(GroupTotalsTest, SortingKeepsEqualTotalsInOrder)
{
    GroupTable table(5);  // four used slots and an unused one
    // A slot is written as total first, then group, the reverse of the pairs that Used returns.
    table[0] = {150, 1};
    table[1] = {142, 2};
    table[2] = {147, 3};
    table[3] = {142, 4};
    GroupTable ascending = table;
    SortGroupsAscending(ascending);
    EXPECT_EQ(Used(ascending), (Slots{{2, 142}, {4, 142}, {3, 147}, {1, 150}}));
    GroupTable descending = table;
    SortGroupsDescending(descending);
    // Groups 2 and 4 share 142 and stay in that order here too, so the descending table is not the
    // ascending one reversed.
    EXPECT_EQ(Used(descending), (Slots{{1, 150}, {3, 147}, {2, 142}, {4, 142}}));
    // Unused slots (total 0) go first in ascending order and last in descending order.
    EXPECT_EQ(ascending[0].group, 0);
    EXPECT_EQ(descending[4].group, 0);
}

TEST(GroupTotalsTest, SlotMembersAreTheWholeGroupInRecordOrder)
{
    // Group 3 has an out-of-play player and one without a score, group 2 is in no slot, group 0 never.
    const PlayerRecords players = {Player(3, 80), Player(2, 70),      Player(1, 72), Player(3, 0),
                                   Player(0, 75), Player(3, 90, "N"), Player(1, 74)};
    GroupTable table(20);
    table[0] = {0, 0};
    table[1] = {170, 3};
    table[2] = {146, 1};
    const SlotMembers members = MembersOfSlots(table, players);
    const auto recordNumbers = [&](std::size_t slot) {
        std::vector<long> numbers;
        for (const PlayerRecord* player : members[slot]) {
            // The subtraction gives an index because the members point into the player list
            // itself; a pointer to a copied record would make it meaningless.
            numbers.push_back(player - players.data() + 1);
        }
        return numbers;
    };
    // Slot 0 carries group 0, and record 5 is in group 0 as well, yet the two are not matched.
    EXPECT_TRUE(members[0].empty());
    EXPECT_EQ(recordNumbers(1), (std::vector<long>{1, 4, 6}));
    EXPECT_EQ(recordNumbers(2), (std::vector<long>{3, 7}));
    for (std::size_t slot = 3; slot < members.size(); ++slot) {
        EXPECT_TRUE(members[slot].empty()) << slot;
    }
}

TEST(StandardRankingTest, EligiblePlayersByTotalThenRecordOrder)
{
    PlayerRecords players = {Player(1, 80.12),   Player(1, 78.1),  Player(1, 0),
                             Player(1, 70, "N"), Player(1, 80.12), Player(1, 80.11)};
    players[0].netScore = 70;
    players[1].netScore = 71;
    players[4].netScore = 69;
    players[5].netScore = 70;
    const Ranking gross = StandardRanking(players, SortBasis::Gross);
    // The ranking is as long as the player list. Records 3 (no score) and 4 (out of play) are not
    // ranked, which leaves two empty entries at the end.
    ASSERT_EQ(gross.size(), 6u);
    EXPECT_EQ(gross[0].recordNo, 2);
    EXPECT_EQ(gross[1].recordNo, 6);  // the smaller countback fraction
    EXPECT_EQ(gross[2].recordNo, 1);  // equal totals keep record order
    EXPECT_EQ(gross[3].recordNo, 5);
    EXPECT_TRUE(gross[4].empty());
    EXPECT_TRUE(gross[5].empty());
    const Ranking net = StandardRanking(players, SortBasis::Net);
    // The net totals are 69, 70, 70 and 71. Records 1 and 6 tie on 70 and keep record order,
    // although record 6 has the smaller gross total.
    EXPECT_EQ(net[0].recordNo, 5);
    EXPECT_EQ(net[1].recordNo, 1);
    EXPECT_EQ(net[2].recordNo, 6);
    EXPECT_EQ(net[3].recordNo, 2);
}

TEST(StandardRankingTest, DamagedTotalRanksLast)
{
    PlayerRecords players = {Player(1, 80), Player(1, 75), Player(1, 78)};
    players[0].netScore = 70;
    // Every ordered comparison with a NaN is false, so a plain less-than on the totals would not
    // give a sort the consistent order it requires. The ranking has to give such a total a fixed
    // place, behind the real ones.
    players[1].netScore = std::nan("");
    players[2].netScore = 71;
    const Ranking net = StandardRanking(players, SortBasis::Net);
    EXPECT_EQ(net[0].recordNo, 1);
    EXPECT_EQ(net[1].recordNo, 3);
    EXPECT_EQ(net[2].recordNo, 2);
}

}  // namespace
}  // namespace quorvel
