#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The numeric value of a box's text as the windows read it: blanks are skipped, an optional sign,
// digits and one decimal point are taken, and reading stops at the first other character
// (so "", "-" and "." are 0, " 12" is 12 and "4x" is 4).
double ValueOfText(std::string_view text);

// A whole number as a box shows it: with a leading blank when not negative (" 4", "-2").
std::string NumberWithBlank(long value);

// A Single as a box shows it, the shortest text that reads back to the same value ("2.5", "35.2").
std::string SingleText(float value);

}  // namespace quorvel
