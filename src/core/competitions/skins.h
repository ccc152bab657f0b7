#pragma once

#include <array>
#include <vector>

#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

// The skins of one block of players: the whole field, or one group.
struct SkinsBlock {
    int group = 0;                     // 0 = the whole field
    std::array<int, kHoles> skin{};    // winning score of each hole, 0 = nobody won it
    std::array<int, kHoles> winner{};  // 1-based record number of the hole's winner, 0 = none
};

// On each hole the one player with the lowest score (above 0, below 19) wins the skin; a shared
// lowest score wins nothing. Only players in play take part. Within groups every group number from 1
// to the highest one gets its block, empty groups included; players of group 0 or below never play.
// Nothing is written back to the players.
std::vector<SkinsBlock> ScoreSkins(const PlayerRecords& players, SortBasis basis, bool withinGroups);

}  // namespace quorvel
