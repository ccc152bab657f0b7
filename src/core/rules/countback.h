#pragma once

#include "core/data/player_record.h"

namespace quorvel {

// The count-back amounts of a round: from hole 18 down to hole 2, each hole with a score weighs half
// the one after it (0.02 for the last scored hole, then 0.01, ...). Hole 1 never counts.
struct CountbackAmounts {
    double gross = 0;
    double net = 0;
};

CountbackAmounts Countback(const HoleArray& holeScore, const HoleArray& netHoleScore);

// Subtracts the count-back amounts from the round's gross and net totals, so that equal totals are
// ordered by the last holes.
void SubtractCountback(PlayerRecord& player);

}  // namespace quorvel
