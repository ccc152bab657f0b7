/*
 * Feeds single key codes to KeyFilter in each input mode and checks the key that comes back, the
 * beep and the overtype flag. A returned key of 0 means that the key was discarded, which can
 * happen with or without a beep.
 */
#include <gtest/gtest.h>

#include "core/entry/key_filter.h"

namespace quorvel {
namespace {

struct KeyCase {
    KeyMode mode;
    int key;
    int expected;  // 0 = discarded
    bool beep;
};

std::string KeyCaseName(const ::testing::TestParamInfo<KeyCase>& info)
{
    static const char* const kModeNames[] = {"upper", "digits", "decimal", "letters"};
    // The name is picked by the enum's numeric value, so the list must stay in the order of
    // KeyMode. Mode and key code together keep the names unique, as gtest requires: 'a' in upper
    // case gives upper_key97.
    return std::string(kModeNames[static_cast<int>(info.param.mode)]) + "_key" +
           std::to_string(info.param.key);
}

class KeyFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterTest, AcceptsChangesOrRefuses)
{
    const auto& c = GetParam();
    const auto outcome = KeyFilter(c.mode, c.key, false);
    EXPECT_EQ(outcome.key, c.expected) << "key " << c.key;
    EXPECT_EQ(outcome.beep, c.beep) << "key " << c.key;
}

// Enter is swallowed silently, whereas a wrong character beeps. Tab passes in the digits mode but
// is refused with a beep in the decimal mode. Raising letters also covers accented ones: 0xE9
// becomes 0xC9.
INSTANTIATE_TEST_SUITE_P(
    Modes, KeyFilterTest,
    ::testing::Values(
        // upper case: everything goes, letters raised
        KeyCase{KeyMode::UpperCase, 'a', 'A', false}, KeyCase{KeyMode::UpperCase, '7', '7', false},
        KeyCase{KeyMode::UpperCase, 0xE9, 0xC9, false}, KeyCase{KeyMode::UpperCase, kEnterKey, 0, false},
        // digits
        KeyCase{KeyMode::Digits, '0', '0', false}, KeyCase{KeyMode::Digits, '9', '9', false},
        KeyCase{KeyMode::Digits, 'a', 0, true}, KeyCase{KeyMode::Digits, '.', 0, true},
        KeyCase{KeyMode::Digits, '-', 0, true}, KeyCase{KeyMode::Digits, ' ', 0, true},
        KeyCase{KeyMode::Digits, kBackspaceKey, kBackspaceKey, false},
        KeyCase{KeyMode::Digits, kTabKey, kTabKey, false}, KeyCase{KeyMode::Digits, kEnterKey, 0, false},
        // decimal numbers
        KeyCase{KeyMode::Decimal, '5', '5', false}, KeyCase{KeyMode::Decimal, '.', '.', false},
        KeyCase{KeyMode::Decimal, '-', '-', false}, KeyCase{KeyMode::Decimal, '+', 0, true},
        KeyCase{KeyMode::Decimal, 'x', 0, true}, KeyCase{KeyMode::Decimal, kTabKey, 0, true},
        KeyCase{KeyMode::Decimal, kBackspaceKey, kBackspaceKey, false},
        KeyCase{KeyMode::Decimal, kEnterKey, 0, false},
        // letters
        KeyCase{KeyMode::Letters, 'q', 'Q', false}, KeyCase{KeyMode::Letters, '3', 0, true},
        KeyCase{KeyMode::Letters, '-', '-', false}),
    KeyCaseName);

TEST(KeyFilterOvertype, PrintableKeyWithoutSelectionReplacesTheNextCharacter)
{
    // The third argument tells whether text is selected. Overtyping applies when a printable key
    // is accepted and nothing is selected. With a selection there is no overtyping, and backspace
    // or a refused key must not consume the next character.
    EXPECT_TRUE(KeyFilter(KeyMode::Digits, '4', false).overtype);
    EXPECT_FALSE(KeyFilter(KeyMode::Digits, '4', true).overtype);
    EXPECT_FALSE(KeyFilter(KeyMode::Digits, kBackspaceKey, false).overtype);
    EXPECT_FALSE(KeyFilter(KeyMode::Digits, 'a', false).overtype);
}

}  // namespace
}  // namespace quorvel
