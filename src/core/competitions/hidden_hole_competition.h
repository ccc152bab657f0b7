#pragma once

#include <vector>

#include "core/competitions/ranking.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

// Strokes over par on the hidden holes, each hole counting 0 to its par (no score, or a hole number
// outside 1..18, counts 0).
int HiddenHoleExcess(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& hiddenHoles);

// The multiplier times the excess, a half upwards.
int HiddenHoleHandicap(float multiplier, int excess);

// Clears hiddenHcp and hiddenNet of every record, scores every eligible player into his record and
// returns one entry per record: the eligible players' in record order, then the empty ones.
Ranking ScoreHiddenHoleRounds(PlayerRecords& players, const CourseRecord& course,
                              const SettingsRecord& settings);

// The same entries ranked: lowest hidden-hole net first, empty entries first.
Ranking ComputeHiddenHole(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings);

}  // namespace quorvel
