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
    return std::lrint(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

// Handicap-like results: add 0.01 first so that a half rounds up, then round as above.
inline long RoundUpHalf(double value)
{
    return RoundHalfEven(value + 0.01);
}

}  // namespace quorvel
