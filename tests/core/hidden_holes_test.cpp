/*
 * Checks the random choice of hidden holes and its transfer into the settings form. A draw fills
 * six places, three holes of the front nine and then three of the back nine, each three in
 * ascending order.
 */
#include "core/setup/hidden_holes.h"

#include <gtest/gtest.h>

#include <set>

#include "core/setup/program_settings.h"

namespace quorvel {
namespace {

void ExpectSoundSelection(const std::array<std::int16_t, 6>& holes)
{
    // Places 0 to 2 must lie in holes 1 to 9 and places 3 to 5 in holes 10 to 18.
    for (const std::size_t from : {0U, 3U}) {
        const int lowest = from == 0 ? 1 : 10;
        for (std::size_t i = from; i < from + 3; ++i) {
            EXPECT_GE(holes[i], lowest);
            EXPECT_LE(holes[i], lowest + 8);
        }
        EXPECT_LT(holes[from], holes[from + 1]);  // ascending, hence different
        EXPECT_LT(holes[from + 1], holes[from + 2]);
    }
}

TEST(HiddenHoleDrawTest, EveryDrawIsThreeDifferentAscendingHolesOfEachNine)
{
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        HiddenHoleDraw draw(seed);
        ExpectSoundSelection(draw.Draw());
    }
}

TEST(HiddenHoleDrawTest, OneGeneratorGivesDifferentDrawsAndReachesEveryHole)
{
    // One generator serves all 200 draws, so it has to move on between calls; starting afresh each
    // time would leave a single selection in the set.
    HiddenHoleDraw draw;
    std::set<std::array<std::int16_t, 6>> selections;
    std::set<int> holes;
    for (int i = 0; i < 200; ++i) {
        const auto selection = draw.Draw();
        ExpectSoundSelection(selection);
        selections.insert(selection);
        holes.insert(selection.begin(), selection.end());
    }
    // There are 84 ways to pick 3 holes out of 9.
    EXPECT_GT(selections.size(), 100U);  // 84 x 84 possible selections: repeats are rare
    EXPECT_EQ(holes.size(), 18U);
}

TEST(HiddenHoleDrawTest, TheDrawGoesIntoTheBoxesWithoutALeadingBlank)
{
    SettingsForm form;
    PutHiddenHoles(form, {2, 5, 8, 11, 14, 17});
    EXPECT_EQ(form.hiddenHoles, (std::array<std::string, 6>{"2", "5", "8", "11", "14", "17"}));
}

}  // namespace
}  // namespace quorvel
