#pragma once

namespace quorvel {

// The typing modes of the entry boxes.
enum class KeyMode {
    UpperCase = 0,  // everything accepted, letters made upper case
    Digits = 1,     // digits, Backspace, Tab and Enter
    Decimal = 2,    // digits, Backspace, ".", "-" and Enter
    Letters = 3,    // upper case, digits refused
};

inline constexpr int kBackspaceKey = 8;
inline constexpr int kTabKey = 9;
inline constexpr int kEnterKey = 13;

// What becomes of one typed character.
struct KeyOutcome {
    int key = 0;            // the character to insert (possibly changed to upper case); 0 = discard it
    bool beep = false;      // the key was refused
    bool overtype = false;  // select the one character after the cursor so the key replaces it
};

// The keyboard filter of every typed entry box. `key` is the character code (Unicode; the letters of
// Windows-1252 are made upper case too); `hasSelection` tells whether the box has selected text.
// A remaining Enter is always discarded (without a beep).
KeyOutcome KeyFilter(KeyMode mode, int key, bool hasSelection);

// The upper-case form of a character code (ASCII and the Latin-1 letters).
int UpperCaseKey(int key);

}  // namespace quorvel
