#pragma once

#include <string_view>

#include "core/common/date.h"
#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/entry/entry_values.h"

namespace quorvel {

inline constexpr const char* kSelectPlayerMessage = "Select a Player";
inline constexpr const char* kClearScorePrompt = "Clear Score?";

// What a press of "Sa&ve" came to.
struct SaveOutcome {
    enum class Kind {
        Saved,           // the round is in the record (and the record is written, for SaveScore)
        NothingToSave,   // no total: nothing happens
        IncompleteNine,  // a nine whose first hole has a score lacks one: beep, focus on `emptyHole`
    };
    Kind kind = Kind::NothingToSave;
    int emptyHole = 0;    // 1..18, the first hole of the started nine without a score
    PlayerRecord record;  // the player's record as saved
};

// A round typed for a player whose record holds no round yet, or a correction of the round that is
// already in his record (loaded into the grid and changed there).
enum class RoundEntry { New, Correction };

// The round of the grid put into the player's record in memory: totals, statistics, hole scores and
// their net scores, the count-back amounts, the handicap update when handicaps are calculated
// (`calcHandicaps` "Y") and one more game played. A nine whose first hole has a score must be
// complete; a round of the front nine only, the back nine only, both nines or only a total is taken.
// A correction replaces the newest game of the history (the one the round made, which keeps its date)
// instead of adding another, and the game is not counted again.
SaveOutcome EnterRound(PlayerRecord player, const EntryValues& entry, const SettingsRecord& settings,
                       const CourseRecord& course, const CalendarDate& today,
                       RoundEntry kind = RoundEntry::New);

// "Sa&ve": reads player `playerNumber` of the competition, enters the round and writes the record once.
// Refused with "Select a Player" when no player (0) or no such player is selected.
Result<SaveOutcome> SaveScore(const DataFolder& folder, std::string_view compFileName, int playerNumber,
                              const EntryValues& entry, const SettingsRecord& settings,
                              const CourseRecord& course, const CalendarDate& today,
                              RoundEntry kind = RoundEntry::New);

// Zeroes the current round of the record in memory: hole and net hole scores, totals, statistics.
void EraseCurrentRound(PlayerRecord& player);

// "&Clear", once "Clear Score?" is answered Yes: the player's current round is erased and the record
// written; the game history stays. Refused with "Select a Player" when no player is selected.
Result<PlayerRecord> ClearScore(const DataFolder& folder, std::string_view compFileName, int playerNumber);

}  // namespace quorvel
