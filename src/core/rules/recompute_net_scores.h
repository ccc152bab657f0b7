#pragma once

#include "core/data/course_record.h"
#include "core/data/player_record.h"

namespace quorvel {

// Works out the net scores of the player's current round again after his course handicap changed.
// The handicap-hole numbering is taken once for the round: from the front nine's ranks when hole 9 has
// a score, else from the back nine's when hole 18 has one, else within each nine. Holes without a score
// stay at 0 and no net is below 0; a hole without a rank keeps its net. The net total is the sum less
// its count-back amount; a round typed only as a total gets the total less the course handicap.
void RecomputeNetScores(PlayerRecord& player, const CourseRecord& course);

}  // namespace quorvel
