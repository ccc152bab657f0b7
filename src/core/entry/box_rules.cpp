/*
 * Works out, from box texts alone, where the cursor goes next, what an out-of-range entry becomes
 * and when a total stands without hole scores. The functions keep no state and return their answer
 * for the caller to apply.
 */
#include "core/entry/box_rules.h"

#include "core/common/box_text.h"

namespace quorvel {

HoleAdvance HoleBoxAdvance(int hole, std::string_view text)
{
    const double value = TextValue(text);
    if (value > 1 && hole == 18) {
        return HoleAdvance::SaveButton;
    }
    // On hole 3, "4" and "12" move on, while "1" and "20" stay.
    if (value > 1 && value < 20 && hole < 18) {
        return HoleAdvance::NextHole;
    }
    return HoleAdvance::Stay;
}

std::string ClampTotalText(std::string_view text)
{
    const double value = TextValue(text);
    if (value > kMaxTotal) {
        return std::to_string(kMaxTotal);
    }
    if (value < 0) {
        return "0";
    }
    // A value in range keeps its text exactly as typed; it is not rewritten from the number.
    return std::string(text);
}

std::string ClampStatisticText(std::string_view text)
{
    if (TextValue(text) > kMaxStatistic) {
        return std::to_string(kMaxStatistic);
    }
    return std::string(text);
}

std::optional<int> TotalOnlyNet(std::string_view hole1, std::string_view hole10, std::string_view total,
                                int courseHandicap)
{
    const int gross = TextInteger(total);
    if (TextInteger(hole1) != 0 || TextInteger(hole10) != 0 || gross <= 0) {
        return std::nullopt;
    }
    // A total of 85 with a course handicap of 12 shows 73.
    return gross - courseHandicap;
}

}  // namespace quorvel
