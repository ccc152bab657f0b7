/*
 * Scores the same field in one, three and eight parts and checks that the split never shows: each
 * record is scored once, and the ranking comes out the same.
 */
#include "core/competitions/field_scoring.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(ScoreFieldTest, SameRankingAndRecordsInAnyNumberOfParts)
{
    // An empty field and one with fewer players than the eight parts are the edge cases.
    for (const std::size_t count : {0UL, 7UL, 10'000UL}) {
        for (const unsigned parts : {1U, 3U, 8U}) {
            // Every third player has no round; the others are ranked on their gross.
            PlayerRecords players(count);
            for (std::size_t n = 0; n < count; ++n) {
                players[n].SetInPlay(true);
                players[n].grossScore = n % 3 == 0 ? 0 : 60.0 + static_cast<double>(n % 50);
            }
            const Ranking ranking =
                ScoreFieldInParts(players, parts, [](PlayerRecord& player) -> std::optional<double> {
                    // Counting in the record itself reveals a player that was skipped or scored
                    // twice.
                    ++player.gamesPlayed;
                    return IsEligible(player) ? std::optional(player.grossScore) : std::nullopt;
                });

            ASSERT_EQ(ranking.size(), count);
            std::size_t k = 0;
            for (std::size_t n = 0; n < count; ++n) {
                EXPECT_EQ(players[n].gamesPlayed, 1) << "record " << n << ", " << parts << " parts";
                if (n % 3 != 0) {
                    // Ranked players stand in record order, numbered from 1, not sorted by value.
                    EXPECT_EQ(ranking[k].recordNo, static_cast<int>(n) + 1) << parts << " parts";
                    EXPECT_EQ(ranking[k].value, players[n].grossScore) << parts << " parts";
                    ++k;
                }
            }
            // Players without a round leave empty entries, and these are gathered at the end.
            for (; k < count; ++k) {
                EXPECT_TRUE(ranking[k].empty()) << "entry " << k << ", " << parts << " parts";
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
