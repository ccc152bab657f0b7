#include "core/competitions/skins.h"

#include <algorithm>
#include <cstdint>

#include "core/competitions/member_scores.h"
#include "core/competitions/player_groups.h"

namespace quorvel {
namespace {

// Above the highest score that can win a skin.
constexpr std::int16_t kNoSkin = 19;

SkinsBlock ScoreBlock(int group, const PlayerRecords& players, std::span<const int> members, SortBasis basis)
{
    // Each hole's lowest score from 1 to 18 among the players in play, then how many of them hold it: a
    // skin goes to the one player who holds it alone.
    const ScoreTable table = CopyScores(players, members, basis);
    std::array<std::int16_t, kHoles> low;
    low.fill(kNoSkin);
    for (const MemberScores& entry : table) {
        if (!entry.inPlay) {
            continue;
        }
        for (std::size_t h = 0; h < kHoles; ++h) {
            const std::int16_t s = entry.holes[h];
            low[h] = std::min(low[h], s > 0 ? s : kNoSkin);
        }
    }
    SkinsBlock block;
    block.group = group;
    std::array<int, kHoles> holders{};
    for (const MemberScores& entry : table) {
        if (!entry.inPlay) {
            continue;
        }
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (entry.holes[h] == low[h]) {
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

std::vector<SkinsBlock> ScoreSkins(const PlayerRecords& players, SortBasis basis, bool withinGroups)
{
    return ScoreBlocks(players, withinGroups, [&](int group, std::span<const int> members) {
        return ScoreBlock(group, players, members, basis);
    });
}

}  // namespace quorvel
