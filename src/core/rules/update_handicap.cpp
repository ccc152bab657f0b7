/*
 * Takes the round held in a player's record into the history when asked, then has the rule set
 * chosen by the settings recompute the handicap from the stored games.
 */
#include "core/rules/update_handicap.h"

#include <algorithm>

#include "core/rules/game_history.h"
#include "core/rules/handicap_rule_set.h"

namespace quorvel {

int HoleCount(const PlayerRecord& player)
{
    return player.holeScore[8] > 0 && player.holeScore[17] > 0 ? 18 : 9;
}

void UpdateHandicap(PlayerRecord& player, HandicapUpdate mode, const CourseRecord& course,
                    const SettingsRecord& settings, const CalendarDate& today)
{
    const HandicapRuleSet& rules = RuleSetOf(settings);
    int holes = 18;
    std::optional<CalendarDate> roundDay;
    if (mode == HandicapUpdate::AddRound) {
        holes = HoleCount(player);
        HistoryGame game;
        game.date = FormatHistoryDate(today);
        game.putts = std::max<std::int16_t>(player.putts, 0);
        game.greens = player.greens;
        game.fairways = player.fairways;
        game.sandSaves = player.sandSaves;
        rules.AddRound(player, game, {course, holes, settings.pcc});
        // Set only when a round was added; without a day, the rule set knows that no new round
        // stands behind the recomputation.
        roundDay = today;
    }
    rules.Recompute(player, course, holes, roundDay);
}

}  // namespace quorvel
