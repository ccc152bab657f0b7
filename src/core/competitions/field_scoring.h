#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/common/worker_threads.h"
#include "core/competitions/ranking.h"
#include "core/data/player_record.h"

namespace quorvel {

// Scores every record of a competition, in `parts` runs of records at once (see ForEachPart):
// score(player) works out the player's result into his record and returns the value he is ranked on,
// or nothing for a player who takes no part. Returns one entry per record: the scored players' in
// record order, then the empty ones, whatever the number of parts. `score` may change only the record
// it is given.
template <class Score>
Ranking ScoreFieldInParts(PlayerRecords& players, unsigned parts, const Score& score)
{
    // Each part puts its entries at the start of its own stretch of the ranking; the stretches are
    // then closed up in order.
    struct Scored {
        std::size_t begin = 0;
        std::size_t count = 0;
    };
    Ranking ranking(players.size());
    std::vector<Scored> scored(parts == 0 ? 1 : parts);
    ForEachPart(players.size(), parts, [&](std::size_t begin, std::size_t end, unsigned part) {
        std::size_t k = begin;
        for (std::size_t n = begin; n < end; ++n) {
            if (const std::optional<double> value = score(players[n])) {
                ranking[k++] = {*value, static_cast<int>(n) + 1};
            }
        }
        scored[part] = {begin, k - begin};
    });
    std::size_t k = 0;
    for (const Scored& run : scored) {
        if (k != run.begin) {  // k is never past the run's start, so the copy runs forwards safely
            std::copy_n(ranking.begin() + static_cast<std::ptrdiff_t>(run.begin), run.count,
                        ranking.begin() + static_cast<std::ptrdiff_t>(k));
        }
        k += run.count;
    }
    std::fill(ranking.begin() + static_cast<std::ptrdiff_t>(k), ranking.end(), RankingEntry{});
    return ranking;
}

// The same on as many threads as a field of this size is worth: one for a club's field, several for
// thousands of players.
template <class Score>
Ranking ScoreField(PlayerRecords& players, const Score& score)
{
    constexpr std::uint64_t kLeastAThread = 4096;
    return ScoreFieldInParts(players, ThreadsFor(players.size(), kLeastAThread), score);
}

}  // namespace quorvel
