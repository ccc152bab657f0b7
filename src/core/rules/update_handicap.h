#pragma once

#include "core/common/date.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/rules/handicap_rules.h"

namespace quorvel {

enum class HandicapUpdate {
    AddRound,   // "A": the current round joins the history, then the handicap is recomputed
    Recompute,  // "E": only the recomputation from the stored games
};

// 18 when holes 9 and 18 both have a score, else 9 (a round typed only as a total counts as nine).
int HoleCount(const PlayerRecord& player);

// Strokes above the per-hole maximum on the current round, with the player's course handicap and
// per-hole maximum code as they stand.
int ExcessStrokes(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount);

// The round's score for the handicap: the gross total (rounded) less the excess strokes.
int AdjustedScore(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount);

// Adds the current round to the history (AddRound) and recomputes the handicap index (from five stored
// games on; until then it stays as typed), the course handicap on the course's total slope (never below
// -3) and the per-hole maximum code. The record is changed in memory only; the caller writes it.
// Without a round being added, the 18-hole rows of the per-hole maximum table apply.
void UpdateHandicap(PlayerRecord& player, HandicapUpdate mode, const CourseRecord& course,
                    const SettingsRecord& settings, const CalendarDate& today);

}  // namespace quorvel
