#include "core/competitions/hole_group_totals.h"

#include <algorithm>

#include "core/competitions/player_groups.h"
#include "core/competitions/ranking.h"

namespace quorvel {
namespace {

GroupTotal EmptyGroup(GroupTotalMode mode)
{
    GroupTotal group;
    group.holes.fill(mode == GroupTotalMode::BestBall ? kBestBallStart : 0);
    return group;
}

void AddPlayer(GroupTotal& group, const HoleArray& scores, GroupTotalMode mode)
{
    for (std::size_t h = 0; h < kHoles; ++h) {
        if (mode == GroupTotalMode::BestBall) {
            // A hole without a score (0) is lower than any score, so it makes the group's hole 0.
            group.holes[h] = std::min<int>(group.holes[h], scores[h]);
        } else {
            group.holes[h] += scores[h];
        }
    }
}

int GroupSum(const GroupTotal& group, GroupTotalMode mode)
{
    int total = 0;
    for (const int value : group.holes) {
        if (mode == GroupTotalMode::Standard || value < kBestBallStart) {
            total += value;
        }
    }
    return total;
}

}  // namespace

std::vector<GroupTotal> ScoreGroupTotals(const std::vector<PlayerRecord>& players, GroupTotalMode mode,
                                         SortBasis basis)
{
    const PlayerGroups groups(players);
    std::vector<GroupTotal> totals;
    for (int g = 1; g <= groups.highest(); ++g) {
        GroupTotal group = EmptyGroup(mode);
        bool scored = false;
        for (const int index : groups.members(g)) {
            const PlayerRecord& player = players[static_cast<std::size_t>(index)];
            group.members.push_back(index + 1);
            if (IsEligible(player)) {
                AddPlayer(group, BasisHoles(player, basis), mode);
                scored = true;
            }
        }
        if (!scored) {
            continue;
        }
        group.group = g;
        group.total = GroupSum(group, mode);
        totals.push_back(std::move(group));
    }
    // Stable, so equal totals stay in ascending group number (the neighbour-exchange order).
    std::stable_sort(totals.begin(), totals.end(),
                     [](const GroupTotal& a, const GroupTotal& b) { return a.total < b.total; });
    return totals;
}

}  // namespace quorvel
