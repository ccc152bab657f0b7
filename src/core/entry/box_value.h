#pragma once

#include <cstdint>
#include <string_view>
#include <string>

namespace quorvel {

// The number at the start of a box's text, as the boxes read their values: leading blanks skipped, an
// optional sign, digits with at most one decimal point; anything after that is ignored; no number = 0.
double TextValue(std::string_view text);

// The whole number of a box's text (nearest, halves to even), held to the 16-bit range of the records.
std::int16_t TextInteger(std::string_view text);

// A value held to the 16-bit range of the records.
std::int16_t ToInt16(long value);

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace quorvel
