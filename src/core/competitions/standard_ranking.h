#pragma once

#include <vector>

#include "core/competitions/ranking.h"
#include "core/competitions/report_context.h"
#include "core/data/player_record.h"

namespace quorvel {

// The eligible players by gross or net total (with their countback fractions), lowest first; the
// entries of the other records stay empty at the end.
Ranking StandardRanking(const PlayerRecords& players, SortBasis basis);

}  // namespace quorvel
