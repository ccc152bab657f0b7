#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/rules/handicap_rule_set.h"

namespace quorvel {

inline constexpr const char* kNoGameOnRowMessage = "No game on this row";

// One row of the game grid of "Display/Edit Scores and Handicaps".
struct HistoryRow {
    int slot = -1;                     // the history slot of the game the row shows; -1 = no game
    std::array<std::string, 4> cells;  // "Date", "Differ", "Score", "Putts"
};

struct HistoryView {
    std::array<HistoryRow, kHistoryGames> rows;  // rows 1..20
    std::optional<long> averageScore;            // "Avg. Score": mean of the games shown, halves to even
    std::optional<long> averagePutts;            // "Avg. Putts": mean of the putts above 0
    int gamesPlayed = 0;                         // "Games"
};

// The differential as the grid shows it (12.3).
std::string DifferentialText(float differential);

// The games in slot order, newest on row 1; a slot without a score shows an empty row, which still
// names its slot.
HistoryView HistoryRows(const PlayerRecord& player);

// "&Sort": the games that count (a score and a differential) by differential, lowest first, on rows
// 1..n; a 0 shows as an empty cell. Each row still names its game's slot.
HistoryView SortedHistoryRows(const PlayerRecord& player);

// A corrected score (and putts) for the game in `slot`: its differential is worked out again on the
// course under the rules in force; the date stays. Refused with "Enter Course Hole Pars/Ratings First!"
// when the course has no total slope.
Status CorrectGame(PlayerRecord& player, int slot, int score, int putts, const CourseRecord& course,
                   const HandicapRuleSet& rules);

// Removes the game in `slot`: the older games move up, slot 19 is emptied, one game fewer played.
Status RemoveGame(PlayerRecord& player, int slot);

// "&Edit" on a row of the grid, with the texts of the score and putts boxes: a score box with a score
// (0 included) corrects the game the row shows (on an empty row of the slot order it puts a game there,
// without a date), an empty one removes it; then the handicap is recomputed and the record written
// once. Refused with "No game on this row" (a beep on the window) when the row names no slot, or when
// removing from a row that shows no game.
Result<PlayerRecord> EditGame(const DataFolder& folder, std::string_view compFileName, int playerNumber,
                              const HistoryRow& row, std::string_view scoreText, std::string_view puttsText,
                              const CourseRecord& course, const SettingsRecord& settings);

}  // namespace quorvel
