#include "core/competitions/skins.h"

#include "core/competitions/player_groups.h"

namespace quorvel {
namespace {

SkinsBlock ScoreBlock(int group, const std::vector<PlayerRecord>& players, const std::vector<int>& members,
                      SortBasis basis)
{
    SkinsBlock block;
    block.group = group;
    for (std::size_t h = 0; h < kHoles; ++h) {
        int low = 19;
        bool tie = false;
        for (const int index : members) {
            const PlayerRecord& player = players[static_cast<std::size_t>(index)];
            if (!IsInPlay(player)) {
                continue;
            }
            const int s = BasisHoles(player, basis)[h];
            if (s == low) {
                tie = true;
            }
            if (s < low && s > 0) {
                low = s;
                tie = false;
                block.skin[h] = s;
                block.winner[h] = index + 1;
            }
        }
        if (tie) {
            block.skin[h] = 0;
            block.winner[h] = 0;
        }
    }
    return block;
}

}  // namespace

std::vector<SkinsBlock> ScoreSkins(const std::vector<PlayerRecord>& players, SortBasis basis,
                                   bool withinGroups)
{
    return ScoreBlocks(players, withinGroups, [&](int group, const std::vector<int>& members) {
        return ScoreBlock(group, players, members, basis);
    });
}

}  // namespace quorvel
