#pragma once

#include <vector>

#include "core/common/large_buffer.h"
#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

struct MatchPlayEntry {
    int player = 0;  // 1-based record number
    int points = 0;
    // His name, copied while the records are read in their order, so that the listing, which takes
    // them in ranking order, need not go back to records scattered over the whole file.
    FixedText<27> name;
};

// The listed players of one block (the whole field, or one group), best first.
struct MatchPlayBlock {
    int group = 0;                        // 0 = the whole field
    LargeVector<MatchPlayEntry> ranking;  // megabytes for a large field: in huge pages
};

// Every player with a score (in play or not) earns a point for each hole on which his score is lower
// than an opponent's, over every opponent of his field or group (opponents without a score count too).
// The points go into matchPointsGross or matchPointsNet by the basis; within groups both fields of every
// record are cleared first. Points are counted hole by hole over the sorted scores, so the work grows
// as n log n. The listing holds the eligible players, most points first, equal points in record order;
// within groups there is one block for every group number from 1 to the highest one.
std::vector<MatchPlayBlock> ScoreMatchPlay(PlayerRecords& players, SortBasis basis, bool withinGroups);

}  // namespace quorvel
