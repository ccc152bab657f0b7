#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/common/date.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/rules/game_history.h"

namespace quorvel {

// The round that is joining a player's history.
struct RoundToRate {
    const CourseRecord& course;
    int holes = 18;  // 18, or 9 when only one nine (or only a total) was scored
    int pcc = 0;     // the day's playing conditions, -1..3; 0 where the rules have none
};

// The lowest and highest index the roster takes under a rule set.
struct IndexRange {
    float lowest = 0;
    float highest = 0;
};

// One set of handicap rules. Every handicap figure the program keeps - the adjusted score and the
// differential of a round, the index, the course handicap and its per-hole limit - is worked out
// here, so a further set of rules is one more implementation and one more row of the list below.
class HandicapRuleSet {
public:
    virtual ~HandicapRuleSet() = default;

    // Rates the player's current round and puts it into the history as the newest game. `game`
    // arrives with its date and statistics; the rules add the adjusted score and the differential.
    virtual void AddRound(PlayerRecord& player, HistoryGame game, const RoundToRate& round) const = 0;

    // The index from the stored games, then the course handicap on `course` (and whatever goes with
    // it). `holes` is the hole count of the round just added, or 18 when the games were only edited;
    // `roundDay` is the day of the round just added, none after an edit.
    virtual void Recompute(PlayerRecord& player, const CourseRecord& course, int holes,
                           std::optional<CalendarDate> roundDay) const = 0;

    // The differential of a score typed as a correction of a stored game.
    virtual float CorrectedDifferential(const PlayerRecord& player, int score,
                                        const CourseRecord& course) const = 0;

    // The course handicap of an index typed on the roster.
    virtual std::int16_t TypedIndexCourseHandicap(float index, const CourseRecord& course) const = 0;

    // Gives the player this course handicap (and what the rules tie to it).
    virtual void ApplyCourseHandicap(PlayerRecord& player, int courseHandicap) const = 0;

    // The history slots whose differentials make the index, in slot order.
    virtual std::vector<int> CountingSlots(const PlayerRecord& player) const = 0;

    // The indexes the roster accepts.
    virtual IndexRange TypedIndexRange() const = 0;
};

// One row of the list of rule sets.
struct RuleSetEntry {
    HandicapRules id;
    std::string_view name;   // as the command line writes it: "USGA"
    std::string_view label;  // the choice on the settings window
    std::string_view tip;    // its help tip
    const HandicapRuleSet& rules;
};

// Every rule set, in the order the settings window lists them.
std::span<const RuleSetEntry> RuleSetList();

const RuleSetEntry& RuleSetEntryOf(HandicapRules id);

const HandicapRuleSet& RuleSetOf(const SettingsRecord& settings);

}  // namespace quorvel
