#include "core/competitions/skins.h"

#include <algorithm>
#include <cstdint>

#include "core/competitions/player_groups.h"

namespace quorvel {
namespace {

// Above the highest score that can win a skin.
constexpr std::int16_t kNoSkin = 19;

SkinsBlock ScoreBlock(int group, const std::vector<PlayerRecord>& players, const std::vector<int>& members,
                      SortBasis basis)
{
    // The scores of the players in play are first copied into one compact table: the reads of many
    // records then overlap instead of each waiting for the last, and the passes below stay in the cache.
    struct Entry {
        int index = 0;
        HoleArray scores{};
    };
    std::vector<Entry> inPlay;
    inPlay.reserve(members.size());
    for (const int index : members) {
        const PlayerRecord& player = players[static_cast<std::size_t>(index)];
        if (IsInPlay(player)) {
            inPlay.push_back({index, BasisHoles(player, basis)});
        }
    }
    // Each hole's lowest score from 1 to 18, then how many players hold it: a skin goes to the one
    // player who holds it alone.
    std::array<std::int16_t, kHoles> low;
    low.fill(kNoSkin);
    for (const Entry& entry : inPlay) {
        for (std::size_t h = 0; h < kHoles; ++h) {
            const std::int16_t s = entry.scores[h];
            low[h] = std::min(low[h], s > 0 ? s : kNoSkin);
        }
    }
    SkinsBlock block;
    block.group = group;
    std::array<int, kHoles> holders{};
    for (const Entry& entry : inPlay) {
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (entry.scores[h] == low[h]) {
                ++holders[h];
                block.winner[h] = entry.index + 1;
            }
        }
    }
    for (std::size_t h = 0; h < kHoles; ++h) {
        const bool won = low[h] < kNoSkin && holders[h] == 1;
        block.skin[h] = won ? low[h] : 0;
        block.winner[h] = won ? block.winner[h] : 0;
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
