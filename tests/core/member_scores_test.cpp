/*
 * Checks the table CopyScores makes from player records: the holes of the chosen basis, the gross
 * total, the group and the play flag, each row keeping the index of its record. The whole field is
 * copied under both bases, then a chosen list of members.
 */
#include "core/competitions/member_scores.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Callers pass different gross and net first holes, so that copying the wrong basis shows. The
// group follows from the hole: 4 gives group 5.
PlayerRecord Player(const char* inPlay, double gross, std::int16_t firstHole, std::int16_t firstNetHole)
{
    PlayerRecord player;
    player.inPlay = inPlay;
    player.grossScore = gross;
    player.holeScore[0] = firstHole;
    player.netHoleScore[0] = firstNetHole;
    player.group = static_cast<std::int16_t>(firstHole + 1);
    return player;
}

TEST(MemberScoresTest, CopiesTheBasisScoresAndWhatTheFormatsAsk)
{
    const PlayerRecords players = {Player("Y", 80, 4, 3), Player("N", 75, 5, 4), Player("Y", 0, 0, 0),
                                   Player("", 90, 6, 5)};
    struct Expected {
        int index;
        bool inPlay;
        bool scored;
        bool eligible;
    };
    // Only "Y" counts as in play, so an empty flag is treated like "N". A row is eligible when it
    // is both in play and scored.
    const Expected expected[] = {
        {0, true, true, true}, {1, false, true, false}, {2, true, false, false}, {3, false, true, false}};
    for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
        const auto table = CopyScores(players, basis);
        ASSERT_EQ(table.size(), players.size());
        for (std::size_t n = 0; n < players.size(); ++n) {
            EXPECT_EQ(table[n].index, expected[n].index);
            EXPECT_EQ(table[n].holes, BasisHoles(players[n], basis)) << n;
            EXPECT_EQ(table[n].grossScore, players[n].grossScore) << n;
            EXPECT_EQ(table[n].inPlay, expected[n].inPlay) << n;
            EXPECT_EQ(table[n].group, players[n].group) << n;
            EXPECT_EQ(table[n].scored(), expected[n].scored) << n;
            EXPECT_EQ(table[n].eligible(), expected[n].eligible) << n;
        }
    }
    // Chosen members come in the order asked, with their record indices.
    const std::vector<int> members = {3, 1};
    const auto chosen = CopyScores(players, members, SortBasis::Net);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].index, 3);
    EXPECT_EQ(chosen[0].holes[0], 5);
    EXPECT_EQ(chosen[1].index, 1);
    EXPECT_EQ(chosen[1].holes[0], 4);
}

}  // namespace
}  // namespace quorvel
