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

// Adds the current round to the history (AddRound) and recomputes the handicap index, the course
// handicap and what goes with it, under the rules the settings choose. The record is changed in memory
// only; the caller writes it. Without a round being added, the 18-hole figures apply.
void UpdateHandicap(PlayerRecord& player, HandicapUpdate mode, const CourseRecord& course,
                    const SettingsRecord& settings, const CalendarDate& today);

}  // namespace quorvel
