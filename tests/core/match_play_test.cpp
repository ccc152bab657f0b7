/*
 * Scores small fields of player records with ScoreMatchPlay and checks both what it writes into
 * the records and the rankings it returns. A player's points are the holes on which his score is
 * lower than an opponent's, added up over his opponents. Records made by Player go through the
 * scoring, then Points reads the stored match points and Listed the ranking order. Scoring changes
 * the records it is given, so tests that score the same field more than once work on copies. Fixed
 * cases come first, then a random field checked against a plain count over pairs.
 */
#include "core/competitions/match_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

namespace quorvel {
namespace {

// A player with the given first holes (the rest 4s) as both gross and net scores.
PlayerRecord Player(std::vector<int> first, const char* inPlay = "Y", int group = 1, bool scored = true)
{
    PlayerRecord player;
    player.inPlay = inPlay;
    player.group = static_cast<std::int16_t>(group);
    player.holeScore.fill(4);
    // Scores are written by index without a check, so `first` may hold no more values than the
    // record has holes. {4, 5} gives 4, 5 and then 4s.
    for (std::size_t h = 0; h < first.size(); ++h) {
        player.holeScore[h] = static_cast<std::int16_t>(first[h]);
    }
    player.netHoleScore = player.holeScore;
    // The total need not match the holes: the tests only tell a total above zero from 0, which
    // marks a player without a score.
    player.grossScore = scored ? 72 : 0;
    player.netScore = player.grossScore;
    return player;
}

// Reads in record order, not ranking order, so position 0 is the first record wherever it was
// listed. Called with the other basis, it shows whether that field was touched.
std::vector<int> Points(const PlayerRecords& players, SortBasis basis)
{
    std::vector<int> points;
    for (const auto& player : players) {
        points.push_back(basis == SortBasis::Gross ? player.matchPointsGross : player.matchPointsNet);
    }
    return points;
}

// Ranking entries number players from 1, so the record at index 0 appears here as 1.
std::vector<int> Listed(const MatchPlayBlock& block)
{
    std::vector<int> numbers;
    for (const auto& entry : block.ranking) {
        numbers.push_back(entry.player);
    }
    return numbers;
}

struct PointsCase {
    const char* name;
    PlayerRecords players;
    std::vector<int> points;  // stored in the basis field, by record
    std::vector<int> listed;  // record numbers in listing order
};

class MatchPlayPoints : public ::testing::TestWithParam<PointsCase> {};

TEST_P(MatchPlayPoints, CountsHolesWonAgainstEveryOpponent)
{
    for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
        // Each basis starts from a fresh copy. With a shared one, the gross points of the first
        // pass would still be there when the net pass expects the gross field to be 0.
        auto players = GetParam().players;
        const auto blocks = ScoreMatchPlay(players, basis, false);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(Points(players, basis), GetParam().points);
        EXPECT_EQ(Listed(blocks[0]), GetParam().listed);
        EXPECT_EQ(Points(players, basis == SortBasis::Gross ? SortBasis::Net : SortBasis::Gross),
                  std::vector<int>(players.size(), 0))
            << "the other basis's field is left alone";
    }
}

// In MostPointsFirst, the 3 beats the 4 and the 5 on the first hole for two points, the 4 beats
// the 5 for one, and the 5 beats nobody. The other holes are ties at 4 and give no points.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchPlayPoints,
    ::testing::Values(
        PointsCase{"OneHoleBetter", {Player({4, 5}), Player({5, 5})}, {1, 0}, {1, 2}},
        PointsCase{
            "IdenticalRoundsInRecordOrder", {Player({}), Player({}), Player({})}, {0, 0, 0}, {1, 2, 3}},
        PointsCase{"MostPointsFirst", {Player({5}), Player({4}), Player({3})}, {0, 1, 2}, {3, 2, 1}},
        // A hole without a score (0) beats every opponent who scored there.
        PointsCase{"NoScoreOnAHoleWins", {Player({0}), Player({4}), Player({5})}, {2, 1, 0}, {1, 2, 3}},
        // Not in play: points stored, an opponent for the others, not listed.
        PointsCase{
            "OutOfPlayCountsButIsNotListed", {Player({3}, "N"), Player({4}), Player({5})}, {2, 1, 0}, {2, 3}},
        // Without a total: not scored, but still an opponent (his 6 loses to everybody).
        PointsCase{"UnscoredIsOnlyAnOpponent",
                   {Player({6}, "Y", 1, false), Player({4}), Player({5})},
                   {0, 2, 1},
                   {2, 3}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MatchPlay, IndividualKeepsThePointsOfPlayersWithoutScore)
{
    PlayerRecords players = {Player({4}), Player({5}, "Y", 1, false)};
    // Two different values, so that clearing either field or swapping them would show. The record
    // has no total, and scoring the whole field must pass over it without resetting its points.
    players[1].matchPointsGross = 17;
    players[1].matchPointsNet = 9;
    ScoreMatchPlay(players, SortBasis::Gross, false);
    EXPECT_EQ(players[1].matchPointsGross, 17);
    EXPECT_EQ(players[1].matchPointsNet, 9);
}

TEST(MatchPlay, WithinGroupsCountsAgainstTheOwnGroupOnly)
{
    // In group 1 the 4 beats the 5 for one point. The 3 and the 9 are alone in their groups and
    // win nothing. The 1 is in group 0, which is no group: it scores nothing, costs nobody a point
    // and appears in no block.
    PlayerRecords players = {Player({4}, "Y", 1), Player({3}, "Y", 2), Player({5}, "Y", 1),
                             Player({9}, "Y", 3), Player({1}, "Y", 0)};
    // Points left from an earlier scoring: with fields starting at 0, the zeros expected below
    // could not tell cleared from untouched.
    for (auto& player : players) {
        player.matchPointsGross = 50;
        player.matchPointsNet = 50;
    }
    const auto blocks = ScoreMatchPlay(players, SortBasis::Net, true);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(Points(players, SortBasis::Net), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Points(players, SortBasis::Gross), (std::vector<int>{0, 0, 0, 0, 0})) << "both fields cleared";
    EXPECT_EQ(Listed(blocks[0]), (std::vector<int>{1, 3}));
    EXPECT_EQ(Listed(blocks[1]), (std::vector<int>{2}));
    EXPECT_EQ(Listed(blocks[2]), (std::vector<int>{4}));
}

TEST(MatchPlay, WithinGroupsListsAGroupWithoutPlayersAsEmpty)
{
    // Blocks run from group 1 to the highest group in use, so group 2 keeps its place between 1
    // and 3 although no record names it.
    PlayerRecords players = {Player({4}, "Y", 1), Player({4}, "Y", 3)};
    const auto blocks = ScoreMatchPlay(players, SortBasis::Gross, true);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[1].group, 2);
    EXPECT_TRUE(blocks[1].ranking.empty());
}

// The points and the listings worked out the slow way, from every pair of players of a block, on
// random fields of 400 in about 60 groups scattered over the file, for the whole field and within groups.
TEST(MatchPlay, AgreesWithComparingEveryPairOnARandomField)
{
    struct Field {
        int lowest;
        int highest;
    };
    // A league's scores, and damaged records: scores still counted by stroke, and scores too far apart
    // for that.
    const Field fields[] = {{0, 9}, {-300, 700}, {-32768, 32767}};
    for (const auto& field : fields) {
        // The generator restarts from the same seed for each range, so a failure comes back on the
        // next run.
        std::mt19937 random(20261222);
        std::uniform_int_distribution<int> score(field.lowest, field.highest);
        std::uniform_int_distribution<int> group(0, 60);
        PlayerRecords players(400);
        for (std::size_t i = 0; i < players.size(); ++i) {
            std::vector<int> holes(kHoles);
            for (auto& hole : holes) {
                hole = score(random);
            }
            // Indices divisible by 7 are out of play and those divisible by 11 have no total.
            // Index 77 is both, so the exclusions are also tested together.
            players[i] = Player(holes, i % 7 == 0 ? "N" : "Y", group(random), i % 11 != 0);
            players[i].name = "PLAYER " + std::to_string(i + 1);
        }
        for (const bool withinGroups : {false, true}) {
            // Two players of group 0 do not share a block within groups, although their numbers
            // are equal.
            const auto sameBlock = [&](const PlayerRecord& p, const PlayerRecord& q) {
                return !withinGroups || (p.group > 0 && p.group == q.group);
            };
            std::vector<int> expected(players.size(), 0);
            for (std::size_t p = 0; p < players.size(); ++p) {
                // The player meets himself here too, which adds nothing because a score is never
                // below itself. Opponents are not checked for a total or for being in play, since
                // such records still count as opponents.
                for (const auto& q : players) {
                    for (std::size_t h = 0;
                         h < kHoles && players[p].grossScore > 0 && sameBlock(players[p], q); ++h) {
                        expected[p] += players[p].holeScore[h] < q.holeScore[h] ? 1 : 0;
                    }
                }
            }
            // Scoring a copy leaves `players` without points for the second pass and for building
            // the listing.
            auto scored = players;
            const auto blocks = ScoreMatchPlay(scored, SortBasis::Gross, withinGroups);
            EXPECT_EQ(Points(scored, SortBasis::Gross), expected)
                << "scores " << field.lowest << " to " << field.highest
                << (withinGroups ? ", within groups" : "");
            for (const auto& block : blocks) {
                std::vector<MatchPlayEntry> listing;
                for (std::size_t p = 0; p < players.size(); ++p) {
                    // A block of group 0 stands for the whole field, so it takes players of any
                    // group.
                    if (players[p].grossScore > 0 && players[p].InPlay() &&
                        (block.group == 0 || players[p].group == block.group)) {
                        listing.push_back({static_cast<int>(p) + 1, expected[p], players[p].name});
                    }
                }
                // The listing was filled in record order and the sort compares points only, so a
                // stable sort leaves equal players in record order.
                std::stable_sort(
                    listing.begin(), listing.end(),
                    [](const MatchPlayEntry& a, const MatchPlayEntry& b) { return a.points > b.points; });
                ASSERT_EQ(block.ranking.size(), listing.size()) << "group " << block.group;
                for (std::size_t n = 0; n < listing.size(); ++n) {
                    const auto& entry = block.ranking[n];
                    EXPECT_EQ(std::tie(entry.player, entry.points, entry.name),
                              std::tie(listing[n].player, listing[n].points, listing[n].name))
                        << "group " << block.group << ", place " << n + 1;
                }
            }
        }
    }
}

TEST(MatchPlay, PointsBeyondSixteenBitsAreStoredAtTheLargestValue)
{
    // 1,930 opponents each lose 17 holes: 32,810 points, more than the record's field holds.
    PlayerRecords players(1931, Player(std::vector<int>(kHoles, 5)));
    // Ties the first hole at 5 and wins the other 17 with 4 against 5.
    players[0] = Player({5});
    const auto blocks = ScoreMatchPlay(players, SortBasis::Gross, false);
    EXPECT_EQ(players[0].matchPointsGross, 32767);
    ASSERT_FALSE(blocks[0].ranking.empty());
    EXPECT_EQ(blocks[0].ranking[0].player, 1);
    // Only the stored field stops at 32767. The ranking entry keeps the full 32,810.
    EXPECT_EQ(blocks[0].ranking[0].points, 1930 * 17);
}

}  // namespace
}  // namespace quorvel
