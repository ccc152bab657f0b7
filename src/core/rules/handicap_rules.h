#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/rules/handicap_rule_set.h"

// The pieces of the USGA and RCGA rules: per-hole maximum codes, the best 10 of 20 times 0.96.

namespace quorvel {

inline constexpr float kMaxComputedIndex = 40.4F;
inline constexpr int kLowestCourseHandicap = -3;

// The per-hole maximum code for a course handicap, or nothing when no row of the table covers it
// (the code then stays as it was). `holes` is 18 or 9.
std::optional<std::int16_t> EscLimitFor(HandicapRules rules, int holes, int courseHandicap);

// Per-hole maximum code of a player new to the handicap (fewer than five games, no index).
std::int16_t NewPlayerEscLimit(HandicapRules rules);

// The differential of an adjusted score against the total rating and slope, to tenths (nearest,
// halves to even), in single precision; 0 when the slope is 0.
float Differential(int adjustedScore, float rating, int slope);

// How many of the lowest of n differentials make the index (0 for fewer than five).
int DifferentialsUsed(int n);

// A differential (a Single holding tenths) as a whole number of tenths.
long Tenths(float differential);

// The slots of the stored games that count (score and differential both non-zero), in slot order.
std::vector<int> CountingGames(const PlayerRecord& player);

// The `count` lowest differentials of `slots`, in slot order (of equal ones the newer game).
std::vector<int> LowestOf(const PlayerRecord& player, std::vector<int> slots, int count);

// The lowest differentials that make the index, summed in tenths.
struct LowestDifferentials {
    long sumTenths = 0;
    int count = 0;
};

LowestDifferentials LowestDifferentialsOf(const PlayerRecord& player);

// Their mean x 0.96 with the digits after the tenths dropped (toward zero), at most 40.4; 0 when no
// differential is used. Worked in whole tenths, so only real digits are dropped.
float IndexFromLowest(const LowestDifferentials& lowest);

// round(index x slope / 113), halves to even.
std::int16_t CourseHandicapFromIndex(float index, int slope);

// The same for an index typed on the roster: an index that reads "x.5" with one decimal gets 0.001
// added first, so its half rounds up.
std::int16_t TypedIndexCourseHandicap(float index, int slope);

// Sets the course handicap (raised to -3 if lower) and its per-hole maximum code, from the 18-hole
// rows of the table: a course handicap from an index is an 18-hole figure.
void ApplyEscLimit(PlayerRecord& player, int courseHandicap, HandicapRules rules);

// Strokes above the per-hole maximum on the current round, with the player's course handicap and
// per-hole maximum code as they stand.
int ExcessStrokes(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount);

// The round's score for the handicap: the gross total (rounded) less the excess strokes.
int AdjustedScore(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount);

}  // namespace quorvel
