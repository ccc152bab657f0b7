/*
 * Pins down the text of numbers in reports: whole numbers and decimals right-aligned in a field
 * that is blank for zero, and numbers with a blank on each side for running text.
 */
#include "core/reports/number_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorvel {
namespace {

struct NumberCase {
    long value;
    int width;
    std::string expected;
};

TEST(NumberFieldTest, RightAlignsAndBlanksZero)
{
    // The digits expected for the smallest value assume a 64-bit long.
    const NumberCase cases[] = {
        {0, 3, "   "},
        {7, 4, "   7"},
        {-5, 3, " -5"},
        {123, 3, "123"},
        // Wider than the field: written in full rather than dropped.
        {1234, 3, "1234"},
        {-12, 2, "-12"},
        {5, 0, "5"},
        {std::numeric_limits<long>::min(), 3, "-9223372036854775808"},
        // Wider than the room a field is laid out in.
        {42, 40, std::string(38, ' ') + "42"},
        {0, 40, std::string(40, ' ')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberField(c.value, c.width), c.expected) << c.value << " in " << c.width;
    }
}

struct DecimalCase {
    float value;
    int width;
    const char* expected;
};

TEST(DecimalFieldTest, OneDecimalWithoutLeadingZero)
{
    // 4.25 and 4.75 are exact in binary, so they are true halves and go to the even digit: 4.2 and
    // 4.8. 0.04 prints as .0 because only a value of exactly zero is blanked.
    const DecimalCase cases[] = {
        {0.5f, 5, "   .5"},    {0.0f, 4, "    "},        {12.34f, 5, " 12.3"}, {4.25f, 5, "  4.2"},
        {4.75f, 5, "  4.8"},   {-0.5f, 4, " -.5"},       {3.0f, 5, "  3.0"},   {0.04f, 4, "  .0"},
        {45.6f, 7, "   45.6"}, {12345.6f, 5, "12345.6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimalField(c.value, c.width), c.expected) << c.value << " in " << c.width;
    }
}

TEST(NumberTextTest, OneBlankEachSide)
{
    // Zero is printed here, unlike in the fields above.
    EXPECT_EQ(NumberText(7), " 7 ");
    EXPECT_EQ(NumberText(0), " 0 ");
    EXPECT_EQ(NumberText(-2), " -2 ");
}

}  // namespace
}  // namespace quorvel
