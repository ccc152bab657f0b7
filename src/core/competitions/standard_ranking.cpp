/*
 * Packs the eligible players at the front of a list as long as the records, then sorts that part
 * alone.
 */
#include "core/competitions/standard_ranking.h"

namespace quorvel {

Ranking StandardRanking(const PlayerRecords& players, SortBasis basis)
{
    Ranking ranking(players.size());
    std::size_t k = 0;
    for (std::size_t n = 0; n < players.size(); ++n) {
        const auto& player = players[n];
        if (IsEligible(player)) {
            // Records 1 and 3 eligible fill entries 0 and 1.
            ranking[k++] = {basis == SortBasis::Gross ? player.grossScore : player.netScore,
                            static_cast<int>(n) + 1};
        }
    }
    SortAscending(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(k));
    return ranking;
}

}  // namespace quorvel
