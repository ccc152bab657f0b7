/*
 * Decides what becomes of one typed key. KeyFilter first raises letters in the two upper-case
 * modes, then asks RefusedByMode, and finally drops an accepted Enter.
 */
#include "core/entry/key_filter.h"

namespace quorvel {

int UpperCaseKey(int key)
{
    if (key >= 'a' && key <= 'z') {
        return key - 'a' + 'A';
    }
    if (key >= 0xE0 && key <= 0xFE && key != 0xF7) {  // à..þ, but not the division sign
        // é (0xE9) becomes É (0xC9).
        return key - 0x20;
    }
    if (key == 0xFF) {  // ÿ
        // Ÿ lies outside Latin-1; subtracting 0x20 here would give ß (0xDF).
        return 0x178;
    }
    return key;
}

namespace {

bool RefusedByMode(KeyMode mode, int key)
{
    switch (mode) {
        case KeyMode::UpperCase:
            return false;
        case KeyMode::Digits:
            // Letters lie above '9', so the first test refuses them; the control keys lie below
            // '0' and must be let through by name.
            return key > '9' || (key < '0' && key != kBackspaceKey && key != kEnterKey && key != kTabKey);
        case KeyMode::Decimal:
            return key > '9' ||
                   (key < '0' && key != kBackspaceKey && key != '.' && key != '-' && key != kEnterKey);
        case KeyMode::Letters:
            return key >= '0' && key <= '9';
    }
    return false;
}

}  // namespace

KeyOutcome KeyFilter(KeyMode mode, int key, bool hasSelection)
{
    KeyOutcome outcome;
    if (mode == KeyMode::UpperCase || mode == KeyMode::Letters) {
        key = UpperCaseKey(key);
    }
    if (RefusedByMode(mode, key)) {
        outcome.beep = true;
        // The key stays 0 here, so a refused character is also discarded.
        return outcome;
    }
    outcome.key = key;
    // Codes below 32 are control keys such as Backspace, which must not replace a character.
    outcome.overtype = !hasSelection && key >= 32;
    if (key == kEnterKey) {
        outcome.key = 0;
    }
    return outcome;
}

}  // namespace quorvel
