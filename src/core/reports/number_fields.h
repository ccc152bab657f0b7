#pragma once

#include <string>

namespace quorvel {

// A whole number as decimal text: "7", "-12".
std::string DecimalText(long value);

// A whole number right-aligned in `width` characters; 0 gives `width` blanks. A value wider than the
// field is written in full.
std::string FormatNumberField(long value, int width);
// The same, added to `out`.
void AppendNumberField(std::string& out, long value, int width);

// As FormatNumberField with one decimal and no zero before the point (0.5 gives ".5", 12.34 "12.3").
std::string FormatDecimalField(float value, int width);

// A number as the reports put it in a line between blanks: " 7 ", " -2 ".
std::string NumberText(long value);

}  // namespace quorvel
