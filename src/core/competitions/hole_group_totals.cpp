#include "core/competitions/hole_group_totals.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/common/look_ahead.h"
#include "core/competitions/ranking.h"

namespace quorvel {
namespace {

// A group number's running figures while the records are read.
struct GroupTally {
    GroupTotal total;
    bool scored = false;
};
// Every group number's figures: room for as many groups as players, megabytes for a large field, in
// huge pages.
using GroupTallies = LargeVector<GroupTally>;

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
// field's members together in memory for the report that walks them. `groupOf` holds each record's
// group number, so that the records are not read again.
std::vector<int> PlaceMembers(const std::vector<std::int16_t>& groupOf, GroupTallies& byNumber)
{
    std::size_t next = 0;
    for (GroupTally& tally : byNumber) {
        tally.total.firstMember = next;
        next += tally.total.memberCount;
        tally.total.memberCount = 0;  // counted again as the run is filled
    }
    std::vector<int> members(next);
    for (std::size_t i = 0; i < groupOf.size(); ++i) {
        if (groupOf[i] >= 1) {
            GroupTotal& group = byNumber[static_cast<std::size_t>(groupOf[i])].total;
            members[group.firstMember + group.memberCount++] = static_cast<int>(i) + 1;
        }
    }
    return members;
}

// The scored groups, lowest total first, equal totals in ascending group number (the
// neighbour-exchange order). The totals and numbers are sorted as pairs, and each group is copied once
// into its place, rather than its 18 holes being moved at every step of a sort.
LargeVector<GroupTotal> RankScored(GroupTallies& byNumber, GroupTotalMode mode)
{
    std::vector<std::pair<int, std::size_t>> order;  // total, group number
    for (std::size_t number = 1; number < byNumber.size(); ++number) {
        if (byNumber[number].scored) {
            GroupTotal& group = byNumber[number].total;
            group.group = static_cast<int>(number);
            group.total = GroupSum(group, mode);
            order.emplace_back(group.total, number);
        }
    }
    std::sort(order.begin(), order.end());
    LargeVector<GroupTotal> ranked;
    ranked.reserve(order.size());
    for (const auto& [total, number] : order) {
        ranked.push_back(byNumber[number].total);
    }
    return ranked;
}

}  // namespace

GroupTotals ScoreGroupTotals(const PlayerRecords& players, GroupTotalMode mode, SortBasis basis)
{
    // Every group by its number, added up in one pass over the records in record order. The records
    // lie kilobytes apart, so those a few places ahead are asked for while one is added. The table has
    // room for as many groups as players from the start, so that it is not copied as it grows (its
    // memory is taken only as groups are added).
    GroupTallies byNumber;
    byNumber.reserve(players.size() + 1);
    std::vector<std::int16_t> groupOf(players.size());
    std::size_t index = 0;
    VisitLookingAhead(
        players, kRecordsAhead,
        [basis](const PlayerRecord& player) {
            Prefetch(player.group, player.inPlay, player.grossScore, BasisHoles(player, basis));
        },
        [&](const PlayerRecord& player) {
            groupOf[index++] = player.group;
            if (player.group < 1) {
                return;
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
        });
    GroupTotals groups;
    groups.memberNumbers = PlaceMembers(groupOf, byNumber);
    groups.ranked = RankScored(byNumber, mode);
    return groups;
}

}  // namespace quorvel
