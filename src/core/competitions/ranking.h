#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/common/look_ahead.h"
#include "core/common/parallel_sort.h"
#include "core/data/player_record.h"

namespace quorvel {

// One place of a ranking: the value ranked on and the player's record number (0 = an empty entry,
// which every consumer skips).
struct RankingEntry {
    double value = 0;
    int recordNo = 0;

    bool empty() const { return recordNo == 0; }
};

// playerCount empty entries, as a report creates its ranking lists (512 KB at 32,767 players, so in
// memory for large buffers).
using Ranking = LargeVector<RankingEntry>;

// A player takes part in a round's ranking with a gross total above 0 and "Y" for in play.
inline bool IsEligible(const PlayerRecord& player)
{
    return player.grossScore > 0 && player.InPlay();
}

// "a ranks below b" on values; a value that is not a number (a damaged record) counts as the highest,
// so the comparison stays a strict order.
inline bool ValueLess(double a, double b)
{
    if (std::isnan(a)) {
        return false;
    }
    return std::isnan(b) || a < b;
}

// Lowest value first. The neighbour-exchange sort of the program swaps only on a strict comparison,
// so equal values keep record order: that is a stable sort with the same comparison.
inline void SortAscending(Ranking::iterator first, Ranking::iterator last)
{
    StableSortInParallel(first, last, [](const RankingEntry& a, const RankingEntry& b) {
        return ValueLess(a.value, b.value);
    });
}
inline void SortAscending(Ranking& ranking)
{
    SortAscending(ranking.begin(), ranking.end());
}

// Highest value first, stable as above.
inline void SortDescending(Ranking& ranking)
{
    StableSortInParallel(ranking.begin(), ranking.end(), [](const RankingEntry& a, const RankingEntry& b) {
        return ValueLess(b.value, a.value);
    });
}

// The highest group number of all records (0 when none is positive).
inline int HighestGroup(const PlayerRecords& players)
{
    int highest = 0;
    for (const auto& player : players) {
        highest = std::max<int>(highest, player.group);
    }
    return highest;
}

// Asks for what every listing reads of a ranked player's record: the name and the round's scores and
// totals (see look_ahead.h).
inline void PrefetchRound(const PlayerRecords& players, const RankingEntry& entry)
{
    if (!entry.empty()) {
        const auto& player = players[static_cast<std::size_t>(entry.recordNo) - 1];
        Prefetch(player.name, player.holeScore, player.grossScore, player.netScore);
    }
}

// The ranking group by group, for the within-groups listings: for each group number from 1 to the
// highest, that group's ranked players in ranking order, then the end of the group (also for a group
// number without players). Players of group 0 or below are never reached.
template <class OnPlayer, class OnGroupEnd>
void WalkWithinGroups(const Ranking& ranking, const PlayerRecords& players, OnPlayer&& onPlayer,
                      OnGroupEnd&& onGroupEnd)
{
    const auto groupOf = [&players](const RankingEntry& entry) {
        return static_cast<int>(players[static_cast<std::size_t>(entry.recordNo) - 1].group);
    };
    // The entries placed group by group, each group's in ranking order: counted into place, in time
    // proportional to the field and the number of groups.
    const int highest = HighestGroup(players);
    std::vector<std::size_t> groupStart(static_cast<std::size_t>(highest) + 2, 0);
    for (const auto& entry : ranking) {
        if (!entry.empty() && groupOf(entry) >= 1) {
            ++groupStart[static_cast<std::size_t>(groupOf(entry)) + 1];
        }
    }
    for (std::size_t g = 1; g < groupStart.size(); ++g) {
        groupStart[g] += groupStart[g - 1];
    }
    Ranking entries(groupStart.back());
    std::vector<std::size_t> place = groupStart;
    for (const auto& entry : ranking) {
        if (!entry.empty() && groupOf(entry) >= 1) {
            entries[place[static_cast<std::size_t>(groupOf(entry))]++] = entry;
        }
    }
    for (int g = 1; g <= highest; ++g) {
        const auto group = static_cast<std::size_t>(g);
        for (std::size_t i = groupStart[group]; i < groupStart[group + 1]; ++i) {
            // Ahead across the ends of groups, which hold only a few players each.
            if (i + kRecordsAhead < entries.size()) {
                PrefetchRound(players, entries[i + kRecordsAhead]);
            }
            onPlayer(entries[i]);
        }
        onGroupEnd(g);
    }
}

// A listing's walk: every entry in ranking order, or within groups as above.
template <class OnPlayer, class OnGroupEnd>
void WalkListing(const Ranking& ranking, const PlayerRecords& players, bool withinGroups, OnPlayer&& onPlayer,
                 OnGroupEnd&& onGroupEnd)
{
    if (withinGroups) {
        WalkWithinGroups(ranking, players, onPlayer, onGroupEnd);
        return;
    }
    VisitLookingAhead(
        ranking, kRecordsAhead, [&players](const RankingEntry& entry) { PrefetchRound(players, entry); },
        onPlayer);
}

}  // namespace quorvel
