#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/competition_file.h"
#include "core/data/player_record.h"

namespace quorvel {

// One line of a player list: the trimmed name, one blank, 40 blanks, then the record number with a
// leading blank. The number is scrolled out of view and read back from the line's last 5 characters.
std::string PlayerListLine(std::string_view name, int number);
inline std::string PlayerListLine(const PlayerRecord& record, int number)
{
    return PlayerListLine(record.name, number);
}

// The record number of a player list line (0 when the line carries none).
int PlayerNumberFromLine(std::string_view line);

// The name of every player of the competition in record order, as a decoded record holds it, read
// without decoding whole records: a roster of thousands lists at once and holds little more than its
// names. Bytes after the last whole record are no player.
Result<std::vector<std::string>> ReadPlayerNames(const CompetitionFile& file);

// The lines of every player of the competition, in record order (text in the records' Windows-1252).
Result<std::vector<std::string>> FillPlayerList(const CompetitionFile& file);

}  // namespace quorvel
