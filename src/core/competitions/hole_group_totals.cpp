#include "core/competitions/hole_group_totals.h"

#include <algorithm>

#include "core/competitions/ranking.h"

namespace quorvel {
namespace {

// A group number's running figures while the records are read.
struct GroupTally {
    GroupTotal total;
    bool scored = false;
};

GroupTally EmptyGroup(GroupTotalMode mode)
{
    GroupTally tally;
    tally.total.holes.fill(mode == GroupTotalMode::BestBall ? kBestBallStart : 0);
    return tally;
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

// Every group's members in one list, placed by counting: each group's run starts where the one
// before it ends, and is filled in record order. One list instead of one per group keeps a large
// field's members together in memory for the report that walks them.
std::vector<int> PlaceMembers(const PlayerRecords& players, std::vector<GroupTally>& byNumber)
{
    std::size_t next = 0;
    for (GroupTally& tally : byNumber) {
        tally.total.firstMember = next;
        next += tally.total.memberCount;
        tally.total.memberCount = 0;  // counted again as the run is filled
    }
    std::vector<int> members(next);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].group >= 1) {
            GroupTotal& group = byNumber[static_cast<std::size_t>(players[i].group)].total;
            members[group.firstMember + group.memberCount++] = static_cast<int>(i) + 1;
        }
    }
    return members;
}

}  // namespace

GroupTotals ScoreGroupTotals(const PlayerRecords& players, GroupTotalMode mode, SortBasis basis)
{
    // Every group by its number, added up in one pass over the records in record order.
    std::vector<GroupTally> byNumber;
    for (const PlayerRecord& player : players) {
        if (player.group < 1) {
            continue;
        }
        const auto number = static_cast<std::size_t>(player.group);
        if (number >= byNumber.size()) {
            byNumber.resize(number + 1, EmptyGroup(mode));
        }
        GroupTally& tally = byNumber[number];
        ++tally.total.memberCount;
        if (IsEligible(player)) {
            AddPlayer(tally.total, BasisHoles(player, basis), mode);
            tally.scored = true;
        }
    }
    GroupTotals groups;
    groups.memberNumbers = PlaceMembers(players, byNumber);
    for (std::size_t number = 1; number < byNumber.size(); ++number) {
        if (byNumber[number].scored) {
            GroupTotal& group = byNumber[number].total;
            group.group = static_cast<int>(number);
            group.total = GroupSum(group, mode);
            groups.ranked.push_back(group);
        }
    }
    // Stable, so equal totals stay in ascending group number (the neighbour-exchange order).
    std::stable_sort(groups.ranked.begin(), groups.ranked.end(),
                     [](const GroupTotal& a, const GroupTotal& b) { return a.total < b.total; });
    return groups;
}

}  // namespace quorvel
