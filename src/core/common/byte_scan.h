#pragma once

#include <string_view>

namespace quorvel {

// Whether any byte of `text` passes `test`. Every byte is asked and the answers are ORed, without
// stopping at the first yes: a loop of that shape compiles to wide steps, many bytes at once, and
// most texts a report writes (plain names and numbers) hold no such byte anyway.
template <class Test>
bool AnyByte(std::string_view text, Test test)
{
    unsigned any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned>(test(static_cast<unsigned char>(c)));
    }
    return any != 0;
}

// Whether every byte is plain ASCII, the same in Windows-1252 and in UTF-8.
inline bool IsAscii(std::string_view text)
{
    return !AnyByte(text, [](unsigned char byte) { return byte >= 0x80; });
}

}  // namespace quorvel
