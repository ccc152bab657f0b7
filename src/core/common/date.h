#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A calendar day. The core never reads the clock: "today" is always handed in.
struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    bool operator==(const CalendarDate&) const = default;
};

// "YYYY-MM-DD" with a real day of a real month; nothing else.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

// "MM-DD-YY", the form the game history keeps.
std::string FormatHistoryDate(const CalendarDate& date);

// "mm-dd-yyyy", the form printed in report title lines.
std::string FormatTitleDate(const CalendarDate& date);

}  // namespace quorvel
