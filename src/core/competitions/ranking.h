#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/data/player_record.h"

namespace quorvel {

// One place of a ranking: the value ranked on and the player's record number (0 = an empty entry,
// which every consumer skips).
struct RankingEntry {
    double value = 0;
    int recordNo = 0;

    bool empty() const { return recordNo == 0; }
};

// playerCount empty entries, as a report creates its ranking lists.
using Ranking = std::vector<RankingEntry>;

// A player takes part in a round's ranking with a gross total above 0 and "Y" for in play.
inline bool IsEligible(const PlayerRecord& player) { return player.grossScore > 0 && player.inPlay == "Y"; }

// Lowest value first. The neighbour-exchange sort of the program swaps only on a strict comparison,
// so equal values keep record order: that is a stable sort with the same comparison.
inline void SortAscending(Ranking& ranking)
{
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.value < b.value; });
}

// Highest value first, stable as above.
inline void SortDescending(Ranking& ranking)
{
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.value > b.value; });
}

// The highest group number of all records (0 when none is positive).
inline int HighestGroup(const std::vector<PlayerRecord>& players)
{
    int highest = 0;
    for (const auto& player : players) {
        highest = std::max<int>(highest, player.group);
    }
    return highest;
}

}  // namespace quorvel
