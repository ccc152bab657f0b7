#pragma once

#include <vector>

#include "core/competitions/ranking.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"

namespace quorvel {

// One round scored the Callaway way.
struct CallawayScore {
    bool eighteenHoles = false;  // scores on hole 9 and hole 18
    int adjustedGross = 0;       // G: every hole capped at twice its par
    int doubleParReduction = 0;  // strokes the cap removed
    double deduction = 0;        // D, in quarter strokes, after the cap of 50 (25 for nine holes)
    int roundedDeduction = 0;    // D rounded, a half upwards
    double net = 0;              // G less the rounded deduction, plus 0.002 x D
};

CallawayScore ScoreCallaway(const HoleArray& holes, const HoleArray& par);

// Clears callawayDeduction, callawayNet and doubleParReduction of every record, scores every eligible
// player into his record and returns one entry per record: the eligible players' in record order, then
// the empty ones.
Ranking ScoreCallawayRounds(PlayerRecords& players, const CourseRecord& course);

// The same entries ranked: lowest Callaway net first, empty entries first.
Ranking ComputeCallaway(PlayerRecords& players, const CourseRecord& course);

}  // namespace quorvel
