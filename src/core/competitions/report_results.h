#pragma once

#include <vector>

#include "core/data/player_record.h"

namespace quorvel {

// The reports write their results into a player's record only in the fields from the hidden-hole
// handicap on (offset 1282: hidden hole, Callaway, double-par reduction, quota and match points).
inline constexpr std::size_t kFirstResultOffset = 1282;
static_assert(decltype(PlayerRecord::raw)::Holds(kFirstResultOffset,
                                                 kPlayerRecordLength - kFirstResultOffset),
              "the record keeps the results as read, to compare them with");

// Whether any result field of the record differs from the bytes it was read from (its raw bytes).
bool ResultsChanged(const PlayerRecord& player);

// Whether any record's results differ: only then is the competition file written back.
bool AnyResultsChanged(const PlayerRecords& players);

}  // namespace quorvel
