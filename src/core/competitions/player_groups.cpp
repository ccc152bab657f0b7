#include "core/competitions/player_groups.h"

#include <algorithm>

namespace quorvel {

PlayerGroups::PlayerGroups(const std::vector<PlayerRecord>& players)
{
    int highest = 0;
    for (const auto& player : players) {
        highest = std::max<int>(highest, player.group);
    }
    members_.resize(static_cast<std::size_t>(highest) + 1);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].group > 0) {
            members_[static_cast<std::size_t>(players[i].group)].push_back(static_cast<int>(i));
        }
    }
}

const std::vector<int>& PlayerGroups::members(int group) const
{
    if (group < 1 || group > highest()) {
        return members_[0];  // always empty
    }
    return members_[static_cast<std::size_t>(group)];
}

}  // namespace quorvel
