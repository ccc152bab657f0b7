#pragma once

#include <algorithm>
#include <cmath>

namespace quorvel {

// Whole numbers shown or stored from a double: nearest, an exact half going to the even neighbour.
inline long RoundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    // Damaged records can hold any double; keep the result a number a long can hold.
    constexpr double kLimit = 1.0e15;
    // 1.5 * 2^52: a double between 2^52 and 2^53 has no fraction, so adding this to a value below 2^51
    // rounds the value to a whole number as the processor rounds (nearest, ties to even: what lrint does)
    // and taking it away again is exact. Two additions inline instead of two calls into the math library,
    // which a report of thousands of players makes some hundred thousand times.
    constexpr double kWholeNumbersOnly = 6755399441055744.0;
    const double whole = (std::clamp(value, -kLimit, kLimit) + kWholeNumbersOnly) - kWholeNumbersOnly;
    return static_cast<long>(whole);
}

// Handicap-like results: add 0.01 first so that a half rounds up, then round as above.
inline long RoundUpHalf(double value)
{
    return RoundHalfEven(value + 0.01);
}

}  // namespace quorvel
