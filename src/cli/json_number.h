#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvel::cli {

// A decimal as a whole number of digits and a power of ten: digits × 10^exponent.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The decimal std::to_chars writes for a finite Single or Double, without its sign: the shortest that
// reads back as the value, or for a whole number in fixed form the value itself (33554488).
Decimal ShortestDecimal(float value);
Decimal ShortestDecimal(double value);

// The Double nearest to `decimal` where one exact division or product gives it: at most 15 digits and
// a power of ten up to 10^22, both exact in a Double, so the one rounding of the operation is the
// rounding to nearest (the digits of any Single qualify unless it is very large or very small).
std::optional<double> NearestDouble(Decimal decimal);

// Writes the JSON library's text of a finite Double, given its shortest decimal: the library's
// digits (Grisu2) in its choice of fixed or exponent form. Returns the end; at most 32 bytes.
char* LibraryNumberText(char* at, double value, Decimal shortest);

// The most bytes NumberText writes.
inline constexpr std::size_t kLongestNumberText = 32;

// Writes a Single or a Double as the shortest decimal that reads back as the same value, in the
// library's text of a Double (a Single as the Double nearest to its shortest decimal: 12.7 for the
// Single nearest 12.7): a whole number below 10^15 as an integer, null where JSON has no number
// (NaN, the infinities). Returns the end.
char* NumberText(char* at, float value);
char* NumberText(char* at, double value);

}  // namespace quorvel::cli
