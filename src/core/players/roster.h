#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

inline constexpr const char* kMaxPlayersMessage = "Maximum Players Reached";
inline constexpr const char* kPurgeWarning = "Player and Games Will Be Purged!";
inline constexpr const char* kNameRefusedMessage = "Enter the Name of Player";

// What the "Add/Edit Player" window holds when Add or Edit is pressed (text in Windows-1252).
struct PlayerEntry {
    std::string name;   // "&Name of Player"
    std::string index;  // "&HcIndex", as typed
    int group = 1;      // 1..GroupLimit
    bool inPlay = true;
};

// The group numbers a roster offers: 1..4 for a competition of up to 12 players, and enough for a
// field of 2-somes beyond that (150 for 300 players).
inline constexpr int kFewestGroupChoices = 4;
int GroupLimit(int rosterLimit);

// The name as stored: trimmed, letters in upper case, at most 27 characters.
std::string RosterName(std::string_view typed);

// The index as the index box shows it for a selected player: a number without a leading blank (12.5, 8).
std::string IndexText(float index);

// Add and Edit take a name only when, trimmed, it sorts after "1".
bool NameAccepted(std::string_view typed);

enum class RosterMode { Add, Edit };  // "A", "E"

// Add: a new record with the typed name, index, group and in-play flag, its course handicap from the
// index on the course's total slope (and, with an index, its per-hole maximum code), attached to course
// setting `compCourseNo`; a player beyond the settings' roster limit is refused with "Maximum Players
// Reached".
// Edit: player `selectedPlayer` takes the typed values; when his course handicap changes, his current
// round's net scores and his per-hole maximum code follow. Refused with "Select a Player" when none is
// selected. Both refuse a name that does not sort after "1". Returns the record as written.
Result<PlayerRecord> AddOrEditPlayer(RosterMode mode, const DataFolder& folder, std::string_view compFileName,
                                     int selectedPlayer, const PlayerEntry& entry, const CourseRecord& course,
                                     const SettingsRecord& settings, int compCourseNo);

// Deletes the player with his games; the competition file as it was stays as "scores.bak" and the
// later players move up one number.
Status DeletePlayer(const DataFolder& folder, std::string_view compFileName, int playerNumber);

struct RosterLine {
    std::string name;  // trimmed
    int number = 0;
};

// The players in alphabetical order (equal names in record order), from their names in record order.
std::vector<RosterLine> RosterList(const std::vector<std::string>& names);

// The number of the first record whose trimmed name equals the trimmed `name`; 0 when none.
int FindPlayerByName(const PlayerRecords& players, std::string_view name);

}  // namespace quorvel
