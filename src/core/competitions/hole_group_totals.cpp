#include "core/competitions/hole_group_totals.h"

#include <algorithm>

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
    // Every group by its number, added up in one pass over the records in record order.
    std::vector<GroupTotal> byNumber;
    std::vector<bool> scored;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        if (player.group < 1) {
            continue;
        }
        const auto number = static_cast<std::size_t>(player.group);
        if (number >= byNumber.size()) {
            byNumber.resize(number + 1, EmptyGroup(mode));
            scored.resize(number + 1, false);
        }
        GroupTotal& group = byNumber[number];
        group.members.push_back(static_cast<int>(i) + 1);
        if (IsEligible(player)) {
            AddPlayer(group, BasisHoles(player, basis), mode);
            scored[number] = true;
        }
    }
    std::vector<GroupTotal> totals;
    for (std::size_t number = 1; number < byNumber.size(); ++number) {
        if (scored[number]) {
            GroupTotal& group = byNumber[number];
            group.group = static_cast<int>(number);
            group.total = GroupSum(group, mode);
            totals.push_back(std::move(group));
        }
    }
    // Stable, so equal totals stay in ascending group number (the neighbour-exchange order).
    std::stable_sort(totals.begin(), totals.end(),
                     [](const GroupTotal& a, const GroupTotal& b) { return a.total < b.total; });
    return totals;
}

}  // namespace quorvel
