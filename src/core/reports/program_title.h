#pragma once

#include <string>
#include <string_view>

#include "core/common/date.h"
#include "core/data/settings_record.h"

namespace quorvel {

inline constexpr std::string_view kProgramTitle = "QUORVEL  Ver 2";

// The program's title text. With a settings record, also puts the title's character codes into its
// titleCodes slots (followed by zeros), as every use of the title does in memory.
std::string ProgramTitle(SettingsRecord* settings = nullptr);

struct TitleSpacing {
    int leadingBlanks = 2;
    int blanksBeforeDate = 2;
};

// The first printed line of a report: blanks, the program title and the report's words in capitals
// (the words carry their own leading blanks), blanks and the date as mm-dd-yyyy.
// "  QUORVEL  VER 2 STANDARD  INDIVIDUAL  12-21-1999".
std::string TitleLine(std::string_view competitionWords, const CalendarDate& date, TitleSpacing spacing = {});

}  // namespace quorvel
