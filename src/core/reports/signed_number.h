#pragma once

#include <string>

namespace quorvel {

// A number as the program turns it into text: a leading blank for 0 and above, the minus sign otherwise
// ("SUMMARY GROUP  2", "ESC: 5").
inline std::string SignedNumberText(long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace quorvel
