#pragma once

// A generated league for the benchmarks: one course, the settings, and a field of any size playing in
// foursomes with a round each and twenty stored season rounds.

#include <vector>

#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel::bench {

CourseRecord Course();
SettingsRecord Settings();

// A few players out of play (one in 17), a few without a score (one in 23).
PlayerRecords Competition(int count, const CourseRecord& course);

// Twenty games of handicap history for every player, newest first.
void AddGameHistory(PlayerRecords& players);

}  // namespace quorvel::bench
