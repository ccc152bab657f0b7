/*
 * Turns ten-character text into a checked calendar date and prints dates in two month-first forms;
 * parsing refuses by returning nullopt, while the formatters print the fields they get unchecked.
 */
#include "core/common/date.h"

#include <fmt/format.h>

#include <charconv>

namespace quorvel {
namespace {

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs a month from 1 to 12, since it indexes the table directly.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::optional<int> ParseDigits(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus and stops quietly at the first non-digit, so "-1" and
    // "2x" are refused here.
    if (ec != std::errc{} || ptr != end || text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<CalendarDate> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = ParseDigits(text.substr(0, 4));
    const auto month = ParseDigits(text.substr(5, 2));
    const auto day = ParseDigits(text.substr(8, 2));
    // The month's range is tested before DaysInMonth uses it; 2024-02-29 passes, 2023-02-29 does
    // not.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

std::string FormatHistoryDate(const CalendarDate& date)
{
    // The century is dropped: 1905 and 2005 both end in "05".
    return fmt::format("{:02}-{:02}-{:02}", date.month, date.day, date.year % 100);
}

std::string FormatTitleDate(const CalendarDate& date)
{
    return fmt::format("{:02}-{:02}-{:04}", date.month, date.day, date.year);
}

}  // namespace quorvel
