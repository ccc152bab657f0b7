/*
 * Tests how season sums become a ranked list and how one round's figure is read from its slot.
 * Players turns compact sums into records, RankSeason ranks them, and Entries reduces the result
 * to plain values that can be compared as a whole. A table covers each competition with small
 * hand-worked fields, and a random test checks large ones against a simple stable sort.
 */
#include "core/competitions/season_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quorvel {
namespace {

// The defaults let a case name just the sums it needs. A player left at zero counts as never
// updated.
struct Sums {
    double gross = 0;
    double net = 0;
    int callaway = 0;
    int hidden = 0;
    int quotaGross = 0;
    int quotaNet = 0;
    const char* inPlay = "Y";
};

// Records keep the order of the input, which matters because ties are settled by it. The narrowing
// casts require the integer sums to fit in 16 bits.
PlayerRecords Players(const std::vector<Sums>& sums)
{
    PlayerRecords players;
    for (const auto& s : sums) {
        PlayerRecord player;
        player.inPlay = s.inPlay;
        player.seasonGrossSum = s.gross;
        player.seasonNetSum = s.net;
        player.seasonCallawaySum = static_cast<std::int16_t>(s.callaway);
        player.seasonHiddenSum = static_cast<std::int16_t>(s.hidden);
        player.seasonQuotaGrossSum = static_cast<std::int16_t>(s.quotaGross);
        player.seasonQuotaNetSum = static_cast<std::int16_t>(s.quotaNet);
        players.push_back(player);
    }
    return players;
}

struct Listed {
    int position;
    // Record number counted from 1, not an index.
    int player;
    int value;
    // The figure shown beside the ranked sum: the opposite basis for Standard, the same sum for
    // quota points, and 0 for Callaway and hidden hole.
    int other;

    bool operator==(const Listed&) const = default;
};

std::vector<Listed> Entries(const SeasonRanking& ranking)
{
    std::vector<Listed> entries;
    for (const auto& e : ranking.entries) {
        entries.push_back({e.position, e.player, e.value, e.other});
    }
    return entries;
}

struct RankingCase {
    const char* name;
    SeasonCompetition competition;
    SortBasis requested;
    std::vector<Sums> players;
    // The basis really used. It differs from the requested one where gross is asked of a
    // competition ranked by net.
    SortBasis basis;
    std::vector<Listed> listed;
};

class SeasonRankingCases : public ::testing::TestWithParam<RankingCase> {};

TEST_P(SeasonRankingCases, RanksTheSeasonSums)
{
    const auto& c = GetParam();
    const auto ranking = RankSeason(Players(c.players), c.competition, c.requested);
    EXPECT_EQ(ranking.basis, c.basis);
    EXPECT_EQ(Entries(ranking), c.listed);
}

// In StandardGross, 250.4 and 250.0 both round to 250, so player 1 stays ahead of player 4 by
// record order; raw sums would reverse them. In StandardNet player 2 is left out for a net sum of
// 0 despite 260 gross. In the quota case the -3 is dropped too, and the gross 90 does not appear
// beside the net 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonRankingCases,
    ::testing::Values(
        // Rounded sums, lowest first, the net sum beside; a player never updated is not listed.
        RankingCase{"StandardGross",
                    SeasonCompetition::Standard,
                    SortBasis::Gross,
                    {{250.4, 230.6}, {0, 0}, {240.5, 220}, {250.0, 210}},
                    SortBasis::Gross,
                    {{1, 3, 240, 220}, {2, 1, 250, 231}, {3, 4, 250, 210}}},
        RankingCase{"StandardNet",
                    SeasonCompetition::Standard,
                    SortBasis::Net,
                    {{250, 230}, {260, 0}, {240, 220}},
                    SortBasis::Net,
                    {{1, 3, 220, 240}, {2, 1, 230, 250}}},
        RankingCase{
            "QuotaMostPointsFirstSameSumBeside",
            SeasonCompetition::QuotaPoints,
            SortBasis::Net,
            {{.quotaGross = 90, .quotaNet = 40}, {.quotaNet = 75}, {.quotaNet = -3}, {.quotaNet = 75}},
            SortBasis::Net,
            {{1, 2, 75, 75}, {2, 4, 75, 75}, {3, 1, 40, 40}}},
        // Callaway is ranked by net even when gross is asked, with nothing beside it.
        RankingCase{"CallawayAlwaysNet",
                    SeasonCompetition::Callaway,
                    SortBasis::Gross,
                    {{.gross = 10, .callaway = 150}, {.callaway = 140}},
                    SortBasis::Net,
                    {{1, 2, 140, 0}, {2, 1, 150, 0}}},
        RankingCase{"HiddenHoleOutOfPlayListed",
                    SeasonCompetition::HiddenHole,
                    SortBasis::Gross,
                    {{.hidden = 150, .inPlay = "N"}, {.hidden = 160}},
                    SortBasis::Net,
                    {{1, 1, 150, 0}, {2, 2, 160, 0}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Sums close together and sums far apart (a damaged record), with many ties, in both directions, in a
// league large enough for its sums to be read on two threads: the ranking is the record order stably
// sorted by sum, the sums of 0 or less left out.
TEST(SeasonRanking, EqualSumsStayInRecordOrderAtAnySpread)
{
    // A fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced.
    std::mt19937 random(14);
    // A spread of 40 leaves 46 possible sums for 9000 players, which forces ties; a million makes
    // the net sums nearly all different.
    for (const int spread : {40, 1'000'000}) {
        std::uniform_int_distribution<int> sum(-5, spread);
        std::vector<Sums> sums(9000);
        for (auto& s : sums) {
            // Keeps the quota sum within 16 bits, so the cast in Players loses nothing: 40000
            // becomes 7232. Small negative draws stay negative and test the exclusion.
            s.quotaNet = sum(random) % 32768;
            s.net = sum(random);
        }
        const auto players = Players(sums);
        for (const auto competition : {SeasonCompetition::QuotaPoints, SeasonCompetition::Standard}) {
            const bool mostFirst = competition == SeasonCompetition::QuotaPoints;
            std::vector<Listed> expected;
            for (std::size_t i = 0; i < players.size(); ++i) {
                // The net sums here are whole numbers, so the cast drops no fraction and no
                // rounding is needed.
                const int value =
                    mostFirst ? players[i].seasonQuotaNetSum : static_cast<int>(players[i].seasonNetSum);
                if (value > 0) {
                    // The position stays 0 until the order is known. For Standard the figure
                    // beside is the gross sum, which these players leave at 0.
                    expected.push_back({0, static_cast<int>(i) + 1, value, mostFirst ? value : 0});
                }
            }
            // The comparison must be strict: equal sums then count as equivalent, and the stable
            // sort keeps them in record order.
            std::stable_sort(expected.begin(), expected.end(), [mostFirst](const Listed& a, const Listed& b) {
                return mostFirst ? a.value > b.value : a.value < b.value;
            });
            for (std::size_t i = 0; i < expected.size(); ++i) {
                expected[i].position = static_cast<int>(i) + 1;
            }
            EXPECT_EQ(Entries(RankSeason(players, competition, SortBasis::Net)), expected) << spread;
        }
    }
}

// Slots count from 0. Both halves go to the even number, so 81.5 reads as 82 but 70.5 as 70.
TEST(SeasonRoundFigure, ReadsTheSlotOfTheBasisRounded)
{
    PlayerRecord player;
    player.seasonGross[3] = 81.5;
    player.seasonNet[3] = 70.5;
    player.seasonQuotaGross[25] = 31;
    player.seasonQuotaNet[25] = 36;
    player.seasonCallaway[0] = 71;
    player.seasonHidden[1] = 69;
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::Standard, SortBasis::Gross, 3), 82);
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::Standard, SortBasis::Net, 3), 70);
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::QuotaPoints, SortBasis::Gross, 25), 31);
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::QuotaPoints, SortBasis::Net, 25), 36);
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::Callaway, SortBasis::Net, 0), 71);
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::HiddenHole, SortBasis::Net, 1), 69);
    // One past the last slot, 25: the answer must be 0 and not a read beyond the array.
    EXPECT_EQ(SeasonRoundFigure(player, SeasonCompetition::Standard, SortBasis::Gross, 26), 0);
}

}  // namespace
}  // namespace quorvel
