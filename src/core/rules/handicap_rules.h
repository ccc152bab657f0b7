#pragma once

#include <cstdint>
#include <optional>

#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

enum class HandicapRules { Usga, Rcga };

// "N" in `usgaRules` means RCGA (Canada) rules; anything else USGA rules.
HandicapRules RulesOf(const SettingsRecord& settings);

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

// Ten times the mean of the lowest differentials of the stored games that count (score and
// differential both non-zero).
float BestDifferentialAverage(const PlayerRecord& player);

// avg10 x 0.96 with the digits after the units dropped (toward zero), in tenths, at most 40.4.
float IndexFromAverage(float avg10);

// round(index x slope / 113), halves to even.
std::int16_t CourseHandicapFromIndex(float index, int slope);

// The same for an index typed on the roster: an index that reads "x.5" with one decimal gets 0.001
// added first, so its half rounds up.
std::int16_t TypedIndexCourseHandicap(float index, int slope);

// Sets the course handicap (raised to -3 if lower) and its per-hole maximum code, from the 18-hole
// rows of the table: a course handicap from an index is an 18-hole figure.
void getesc(PlayerRecord& player, int courseHandicap, HandicapRules rules);

}  // namespace quorvel
