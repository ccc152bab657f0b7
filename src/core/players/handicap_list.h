#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/cp1252.h"
#include "core/common/date.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/reports/display_grid.h"
#include "core/reports/printer.h"

namespace quorvel {

// The list a club posts every week: every player of the competition, in player-number order, with his
// handicap index, his course handicap on the competition's course setting and the games he has played.
inline constexpr std::array<const char*, kGridColumns> kHandicapListHeadings = {"NO", "GR", "PLAYER",
                                                                                "HI", "HC", "GMS"};

// The title a saved PDF file of the list carries, in Windows-1252: "THURSDAY.REC  Handicap List".
inline std::string HandicapListTitle(std::string_view competitionFile)
{
    return FileNameAsCp1252(competitionFile) + "  Handicap List";
}

// The list in a display grid: the headings above in row 0, one row per player, and the caption
// "Handicap List" with the course setting's name.
DisplayGrid HandicapListGrid(const PlayerRecords& players, const CourseRecord& course);

// The printed list: the title line, two heading lines that come back after each page break, one line
// per player. False when the printer or font choice was cancelled.
bool PrintHandicapList(const PlayerRecords& players, const CourseRecord& course, Printer& printer,
                       const CalendarDate& today);

}  // namespace quorvel
