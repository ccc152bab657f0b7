#pragma once

#include <vector>

#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

struct HoleStatistics {
    int players = 0;  // players counted: every record with a gross total, in play or not
    int pars = 0;
    int birdies = 0;
    int eagles = 0;
};

// Average strokes per hole (to one decimal) into holeAverage and the players counted into
// holeAverageCount of the settings; returns the counts of pars, birdies and eagles.
HoleStatistics ComputeHoleStatistics(const PlayerRecords& players, const CourseRecord& course,
                                     SettingsRecord& settings);

// A value rounded to one decimal, halves to even.
float RoundToTenth(double value);

}  // namespace quorvel
