#pragma once

#include <cstdint>
#include <string>

#include "core/data/player_record.h"

namespace quorvel {

// One stored game: the slot of each of the seven history arrays, which always move together.
struct HistoryGame {
    std::int16_t score = 0;  // adjusted score; 0 = empty slot
    float differential = 0;
    std::string date;  // MM-DD-YY
    std::int16_t putts = 0;
    std::int16_t sandSaves = 0;
    std::int16_t greens = 0;
    std::int16_t fairways = 0;
};

HistoryGame GameAt(const PlayerRecord& player, int slot);
void SetGameAt(PlayerRecord& player, int slot, const HistoryGame& game);

// The new game goes into slot 0; the others move one slot older and the game in slot 19 is dropped.
void PushGame(PlayerRecord& player, const HistoryGame& game);

// The games after `slot` move up one slot and slot 19 is emptied.
void RemoveGameAt(PlayerRecord& player, int slot);

}  // namespace quorvel
