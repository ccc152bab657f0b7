#pragma once

#include <span>

#include "core/common/large_buffer.h"
#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

// One player's hole scores of the basis, copied out of his record with what the formats ask of him.
struct MemberScores {
    int index = 0;  // 0-based record index
    HoleArray holes{};
    double grossScore = 0;
    bool inPlay = false;
    std::int16_t group = 0;

    bool scored() const { return grossScore > 0; }
    // As IsEligible: in play with a score.
    bool eligible() const { return scored() && inPlay; }
};

// A table of scores: for a large field megabytes, in huge pages, so that filling it costs a page fault
// for every 2 MB instead of every 4 KB.
using ScoreTable = LargeVector<MemberScores>;

// The scores of the given players (0-based record indices), in their order, in one compact table. The
// pass only copies, so the reads of many records are under way at once, where a pass that does more
// with each record waits for each; the work over the table then stays in the cache.
ScoreTable CopyScores(const PlayerRecords& players, std::span<const int> members, SortBasis basis);
// The same for every record of the competition, in record order.
ScoreTable CopyScores(const PlayerRecords& players, SortBasis basis);

}  // namespace quorvel
