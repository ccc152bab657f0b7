#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/cp1252.h"
#include "core/common/date.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/reports/printer.h"

namespace quorvel {

enum class HandicapReportEnd {
    Printed,
    Beep,       // no players, or the player has no stored game
    Cancelled,  // the printer or font choice was cancelled
};

// The printed page (or pages) about one player: handicap figures, the dates and differentials of the
// stored games and the history of fairways hit, sand saves and greens in regulation.
// The title a saved PDF file of the report carries, in Windows-1252: "THURSDAY.REC  Handicap Report 3".
inline std::string HandicapReportTitle(std::string_view competitionFile, int playerNo)
{
    return FileNameAsCp1252(competitionFile) + "  Handicap Report " + std::to_string(playerNo);
}

// `player` is the player on display, read by his record number; nullptr when there is none. Under the
// World Handicap System the games whose differentials make the index carry a "*" after the differential,
// and the figures leave out the ESC limit: each hole is held to net double bogey instead.
HandicapReportEnd PrintHandicapReport(const PlayerRecord* player, Printer& printer, const CalendarDate& today,
                                      HandicapRules rules);

}  // namespace quorvel
