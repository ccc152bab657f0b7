/*
 * Runs ScoreSkins over small fields of players and checks who takes the hole, and with what score.
 * Field turns short entries into player records with a score on hole 1 alone; the table cases send
 * them through one parameterised test on both bases, and the tests after it cover what a table row
 * cannot say: gross and net scores that differ, and scoring group by group. An expected winner is
 * a 1-based place in the field handed to ScoreSkins, and 0 stands for a hole nobody wins.
 */
#include "core/competitions/skins.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct Entry {
    int score;  // on hole 1
    const char* inPlay = "Y";
    int group = 1;
};

// Writes each score to the one array the basis names and leaves the other as a new record has it,
// so a run that read the wrong array would miss the scores of the case. Entries keep their order,
// which makes an entry's place the winner number to expect.
PlayerRecords Field(const std::vector<Entry>& entries, SortBasis basis = SortBasis::Gross)
{
    PlayerRecords players;
    for (const auto& entry : entries) {
        PlayerRecord player;
        player.inPlay = entry.inPlay;
        player.group = static_cast<std::int16_t>(entry.group);
        (basis == SortBasis::Gross ? player.holeScore : player.netHoleScore)[0] =
            static_cast<std::int16_t>(entry.score);
        players.push_back(player);
    }
    return players;
}

struct HoleCase {
    const char* name;
    std::vector<Entry> field;
    int skin;
    // Counts every entry, also those that cannot win: in {3, "N"}, {4}, {5} the 4 wins as player
    // 2.
    int winner;
};

class SkinsHole : public ::testing::TestWithParam<HoleCase> {};

TEST_P(SkinsHole, WinsOnlyWithTheSingleLowestScore)
{
    for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
        const auto blocks = ScoreSkins(Field(GetParam().field, basis), basis, false);
        // Stops the test here on a wrong count, because blocks[0] is read next. Even the empty
        // field must give one block.
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].group, 0);
        EXPECT_EQ(blocks[0].skin[0], GetParam().skin);
        EXPECT_EQ(blocks[0].winner[0], GetParam().winner);
        // Field fills hole 1 only, so a skin on a later hole would have come from no score at all.
        for (std::size_t h = 1; h < kHoles; ++h) {
            EXPECT_EQ(blocks[0].skin[h], 0) << "hole " << h + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinsHole,
                         ::testing::Values(HoleCase{"SharedLowest", {{4}, {4}, {5}}, 0, 0},
                                           HoleCase{"SingleLowest", {{5}, {4}, {6}}, 4, 2},
                                           HoleCase{"NoScoresNeverWinNorTie", {{0}, {0}, {6}}, 6, 3},
                                           HoleCase{"NineteenOrMoreWinsNothing", {{19}, {20}}, 0, 0},
                                           HoleCase{"LoneNineteen", {{19}}, 0, 0},
                                           HoleCase{"TieAtNineteenThenLower", {{19}, {19}, {5}}, 5, 3},
                                           HoleCase{"TieBrokenByLaterLowerScore", {{5}, {5}, {4}}, 4, 3},
                                           HoleCase{"HigherTieAfterTheLow", {{4}, {5}, {5}}, 4, 1},
                                           HoleCase{"OutOfPlayLowerIgnored", {{3, "N"}, {4}, {5}}, 4, 2},
                                           HoleCase{"OutOfPlayTieIgnored", {{4, "N"}, {4}}, 4, 2},
                                           HoleCase{"BlankInPlayIgnored", {{3, ""}, {4}}, 4, 2},
                                           HoleCase{"NegativeScoreIgnored", {{-2}, {4}, {-2}}, 4, 2},
                                           HoleCase{"EmptyField", {}, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// Player 1 has gross 4 and net 4, player 2 gross 5 and net 3, so each basis must name a different
// winner.
TEST(Skins, NetBasisReadsTheNetHoleScores)
{
    PlayerRecords players(2);
    for (auto& player : players) {
        player.inPlay = "Y";
    }
    players[0].holeScore[0] = 4;
    players[0].netHoleScore[0] = 4;
    players[1].holeScore[0] = 5;
    players[1].netHoleScore[0] = 3;
    EXPECT_EQ(ScoreSkins(players, SortBasis::Gross, false)[0].winner[0], 1);
    EXPECT_EQ(ScoreSkins(players, SortBasis::Net, false)[0].winner[0], 2);
    EXPECT_EQ(ScoreSkins(players, SortBasis::Net, false)[0].skin[0], 3);
}

TEST(Skins, WithinGroupsScoresEachGroupOnItsOwn)
{
    // Group 1: 4 vs 5; group 2 missing; group 3: 4 vs 6. A player of group 0 with a 2 plays nowhere.
    const auto players = Field({{4, "Y", 1}, {4, "Y", 3}, {5, "Y", 1}, {6, "Y", 3}, {2, "Y", 0}});
    // The blocks run from 1 to the highest group, with an empty one for the gap at 2.
    const auto blocks = ScoreSkins(players, SortBasis::Gross, true);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].group, 1);
    EXPECT_EQ(blocks[0].winner[0], 1);
    EXPECT_EQ(blocks[1].group, 2);
    EXPECT_EQ(blocks[1].skin[0], 0);
    EXPECT_EQ(blocks[2].group, 3);
    // Winners keep their place in the whole field: the 4 of group 3 is the second entry, though
    // the first of its group.
    EXPECT_EQ(blocks[2].winner[0], 2);
    EXPECT_EQ(blocks[2].skin[0], 4);

    // The whole field: the group-0 player's 2 wins.
    EXPECT_EQ(ScoreSkins(players, SortBasis::Gross, false)[0].winner[0], 5);
}

TEST(Skins, WithinGroupsWithoutPositiveGroupsScoresNothing)
{
    // Within groups, a field with no group above 0 gives no block at all, unlike the whole-field
    // run, which gives one without a winner.
    EXPECT_TRUE(ScoreSkins(Field({{4, "Y", 0}, {3, "Y", -2}}), SortBasis::Gross, true).empty());
    EXPECT_TRUE(ScoreSkins({}, SortBasis::Gross, true).empty());
}

}  // namespace
}  // namespace quorvel
