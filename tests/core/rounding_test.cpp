/*
 * Checks RoundHalfEven on hand-picked edge values and then against the math library on random
 * ones.
 */
#include "core/common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace quorvel {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        long rounded;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Finite values beyond 1000000000000000 are held at that limit with their sign, while infinity
    // and NaN give 0.
    for (const Case& c :
         {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{-2.5, -2},
          Case{72.49999999999999, 72}, Case{72.50000000000001, 73}, Case{-0.0, 0},
          Case{4503599627370495.5, 1000000000000000}, Case{-1.0e300, -1000000000000000}, Case{infinity, 0},
          Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

// The rounding is done inline; the math library's lrint is what it must agree with.
TEST(RoundHalfEven, AgreesWithTheMathLibraryWithinItsRange)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> small(-400.0, 400.0);
    std::uniform_real_distribution<double> large(-1.0e15, 1.0e15);
    std::uniform_int_distribution<long> whole(-2000, 2000);
    for (int i = 0; i < 100000; ++i) {
        // The last two kinds often land exactly on a half, which random reals hardly ever do: 3 +
        // 0.5 = 3.5 and 2 x 0.25 = 0.5.
        for (const double value : {small(random), large(random), whole(random) + 0.5, whole(random) * 0.25}) {
            ASSERT_EQ(RoundHalfEven(value), std::lrint(value)) << value;
        }
    }
}

}  // namespace
}  // namespace quorvel
