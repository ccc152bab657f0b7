#include "core/rules/update_handicap.h"

#include <algorithm>

#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/rules/game_history.h"

namespace quorvel {

int HoleCount(const PlayerRecord& player)
{
    return player.holeScore[8] > 0 && player.holeScore[17] > 0 ? 18 : 9;
}

int ExcessStrokes(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount)
{
    const int threshold = holeCount == 18 ? 9 : 4;
    const bool absoluteLimit = rules == HandicapRules::Usga && player.courseHandicap > threshold;
    int excess = 0;
    for (std::size_t i = 0; i < player.holeScore.size(); ++i) {
        const int score = player.holeScore[i];
        if (score <= 0) {
            continue;
        }
        int over = 0;
        if (absoluteLimit) {
            over = score - player.escLimit;
        } else if (course.par[i] > 0) {
            over = score - (course.par[i] + player.escLimit);
        }
        excess += std::max(over, 0);
    }
    return excess;
}

int AdjustedScore(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount)
{
    return static_cast<int>(RoundHalfEven(player.grossScore)) -
           ExcessStrokes(player, course, rules, holeCount);
}

void UpdateHandicap(PlayerRecord& player, HandicapUpdate mode, const CourseRecord& course,
                    const SettingsRecord& settings, const CalendarDate& today)
{
    const HandicapRules rules = RulesOf(settings);
    int holes = 18;
    if (mode == HandicapUpdate::AddRound) {
        holes = HoleCount(player);
        if (player.histScore[4] == 0 && player.handicapIndex == 0.0F) {
            player.escLimit = NewPlayerEscLimit(rules);
        }
        const int adjusted = AdjustedScore(player, course, rules, holes);
        HistoryGame game;
        game.score = ToInt16(adjusted);
        game.differential = Differential(adjusted, course.rating[kTotal], course.slope[kTotal]);
        game.date = FormatHistoryDate(today);
        game.putts = std::max<std::int16_t>(player.putts, 0);
        game.greens = player.greens;
        game.fairways = player.fairways;
        game.sandSaves = player.sandSaves;
        PushGame(player, game);
    }
    if (player.histScore[4] != 0) {
        player.handicapIndex = IndexFromAverage(BestDifferentialAverage(player));
    }
    player.courseHandicap = std::max(CourseHandicapFromIndex(player.handicapIndex, course.slope[kTotal]),
                                     static_cast<std::int16_t>(kLowestCourseHandicap));
    if (const auto code = EscLimitFor(rules, holes, player.courseHandicap)) {
        player.escLimit = *code;
    }
}

}  // namespace quorvel
