/*
 * Turns box text into numbers and numbers into box text. TextInteger builds on TextValue, then
 * rounds and passes the result through ToInt16; text that holds no number reads as 0 instead of
 * failing.
 */
#include "core/common/box_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/common/rounding.h"

namespace quorvel {

double TextValue(std::string_view text)
{
    // Gather the number's characters without the blanks, then convert them in one go so that
    // "35.2" reads as the nearest double, exactly as typed.
    std::string number;
    bool point = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        // A sign counts only at the start, so "5-3" stops at the minus and gives 5.
        if (number.empty() && (c == '-' || c == '+')) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    // std::from_chars takes a minus sign but no plus.
    if (!number.empty() && number.front() == '+') {
        number.erase(0, 1);
    }
    double value = 0;
    const auto* first = number.data();
    const auto* last = number.data() + number.size();
    if (std::from_chars(first, last, value).ec != std::errc{}) {
        // "-", ".", "-." and the like hold no digits; a leading point ("-.5") needs a zero first.
        std::string padded = number;
        const std::size_t at = !padded.empty() && padded.front() == '-' ? 1 : 0;
        padded.insert(at, "0");
        // A number too large for a double fails this second try as well and gives 0.
        if (std::from_chars(padded.data(), padded.data() + padded.size(), value).ec != std::errc{}) {
            return 0;
        }
    }
    return value;
}

std::int16_t ToInt16(long value)
{
    // Held at the limit, not wrapped: 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

std::int16_t TextInteger(std::string_view text)
{
    // Clamped first so that rounding gets a modest number; a million is far outside 16 bits, so
    // the result is the same.
    const double value = std::clamp(TextValue(text), -1.0e6, 1.0e6);
    return ToInt16(RoundHalfEven(value));
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    // A view into the caller's text, valid only as long as that text.
    return text.substr(first, last - first + 1);
}

std::string NumberWithBlank(long value)
{
    return value < 0 ? fmt::format("{}", value) : fmt::format(" {}", value);
}

std::string SingleText(float value)
{
    // Formatted as a float: widened to double, 35.2 would show its extra digits, 35.20000076 and
    // on.
    return fmt::format("{}", value);
}

}  // namespace quorvel
