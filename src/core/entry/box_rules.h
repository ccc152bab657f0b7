#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr int kMaxTotal = 200;
inline constexpr int kMaxStatistic = 99;

// Where the cursor goes after the text of a hole box changed by typing.
enum class HoleAdvance {
    Stay,        // empty, "0" or "1" (a second digit may follow; a hole-in-one is "1" and Tab)
    NextHole,    // the value is complete: on to the next hole
    SaveButton,  // hole 18 is complete: on to "Sa&ve", with a beep
};

// `hole` is 1..18, `text` the box's new text.
HoleAdvance HoleBoxAdvance(int hole, std::string_view text);

// The total box after it is left: above 200 it becomes "200", below 0 "0"; otherwise as typed.
std::string ClampTotalText(std::string_view text);

// A statistics box ("FH", "SS", "GR", "PT") after it is left: above 99 it becomes "99".
std::string ClampStatisticText(std::string_view text);

// Only the total typed (hole 1 and hole 10 empty or 0, total above 0): the net display shows the total
// less the player's handicap, and the cursor goes to "Sa&ve". Otherwise nothing.
std::optional<int> TotalOnlyNet(std::string_view hole1, std::string_view hole10, std::string_view total,
                                int courseHandicap);

}  // namespace quorvel
