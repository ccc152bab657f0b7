#include "core/competitions/match_play.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/competitions/player_groups.h"

namespace quorvel {
namespace {

std::int16_t& PointsField(PlayerRecord& player, SortBasis basis)
{
    return basis == SortBasis::Gross ? player.matchPointsGross : player.matchPointsNet;
}

// Points of every scored member of `members` against all of them; returns them by member position.
std::vector<int> CountPoints(const std::vector<PlayerRecord>& players, const std::vector<int>& members,
                             SortBasis basis)
{
    // One pass over the records into a compact table, so that the per-hole passes stay in the cache.
    std::vector<HoleArray> scores(members.size());
    std::vector<bool> scored(members.size());
    for (std::size_t m = 0; m < members.size(); ++m) {
        const PlayerRecord& player = players[static_cast<std::size_t>(members[m])];
        scores[m] = BasisHoles(player, basis);
        scored[m] = player.grossScore > 0;
    }
    std::vector<int> points(members.size(), 0);
    std::vector<std::int16_t> sorted(members.size());
    for (std::size_t h = 0; h < kHoles; ++h) {
        for (std::size_t m = 0; m < members.size(); ++m) {
            sorted[m] = scores[m][h];
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t m = 0; m < members.size(); ++m) {
            if (!scored[m]) {
                continue;
            }
            // Opponents with a higher score on this hole; equal scores, himself included, give nothing.
            points[m] +=
                static_cast<int>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), scores[m][h]));
        }
    }
    return points;
}

MatchPlayBlock ScoreBlock(int group, std::vector<PlayerRecord>& players, const std::vector<int>& members,
                          SortBasis basis)
{
    const std::vector<int> points = CountPoints(players, members, basis);
    MatchPlayBlock block;
    block.group = group;
    for (std::size_t m = 0; m < members.size(); ++m) {
        PlayerRecord& player = players[static_cast<std::size_t>(members[m])];
        if (player.grossScore <= 0) {
            continue;
        }
        // The record holds 16 bits; only a field far beyond a league's size could pass that.
        PointsField(player, basis) =
            static_cast<std::int16_t>(std::min(points[m], int{std::numeric_limits<std::int16_t>::max()}));
        if (IsInPlay(player)) {
            block.ranking.push_back({members[m] + 1, points[m]});
        }
    }
    // Stable, so players with equal points keep record order (the neighbour-exchange order).
    std::stable_sort(block.ranking.begin(), block.ranking.end(),
                     [](const MatchPlayEntry& a, const MatchPlayEntry& b) { return a.points > b.points; });
    return block;
}

}  // namespace

std::vector<MatchPlayBlock> ScoreMatchPlay(std::vector<PlayerRecord>& players, SortBasis basis,
                                           bool withinGroups)
{
    if (withinGroups) {
        for (auto& player : players) {
            player.matchPointsGross = 0;
            player.matchPointsNet = 0;
        }
    }
    return ScoreBlocks(players, withinGroups, [&](int group, const std::vector<int>& members) {
        return ScoreBlock(group, players, members, basis);
    });
}

}  // namespace quorvel
