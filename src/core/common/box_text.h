#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Reading and writing the numbers of entry boxes, as every window does it.

// The numeric value of a box's text: blanks anywhere are skipped, an optional sign, digits and one
// decimal point are taken, and reading stops at the first other character
// (so "", "-" and "." are 0, " 12" is 12, "1 2" is 12 and "4x" is 4).
double TextValue(std::string_view text);

// The whole number of a box's text (nearest, halves to even), held to the 16-bit range of the records.
std::int16_t TextInteger(std::string_view text);

// A value held to the 16-bit range of the records.
std::int16_t ToInt16(long value);

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// A whole number as a box shows it: with a leading blank when not negative (" 4", "-2").
std::string NumberWithBlank(long value);

// A Single as a box shows it, the shortest text that reads back to the same value ("2.5", "35.2").
std::string SingleText(float value);

}  // namespace quorvel
