#pragma once

#include <string>

#include "core/data/player_record.h"

namespace quorvel {

// The player's name as the reports line it up: padded with blanks (or cut) to `width` characters.
inline std::string PaddedName(const PlayerRecord& player, std::size_t width = 27)
{
    std::string name = player.name.substr(0, width);
    name.resize(width, ' ');
    return name;
}

// A number as the program turns it into text: a leading blank for 0 and above, the minus sign otherwise.
inline std::string SignedNumberText(long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace quorvel
