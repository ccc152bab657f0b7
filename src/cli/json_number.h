#pragma once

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

}  // namespace quorvel::cli
