#pragma once

// Hole-by-hole group totals for Best Ball and the Standard group totals, which
// hole_group_totals_report.cpp prints.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/common/large_buffer.h"
#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

// How a group's hole is scored: Best Ball takes the best member score, Standard adds them up.
enum class GroupTotalMode { BestBall, Standard };

// A hole of a Best Ball group that no member bettered keeps this value; it stays out of the total.
inline constexpr int kBestBallStart = 20;

// One scored group: its number, its total and its 18 hole values, and where its members lie in the
// list of GroupTotals.
struct GroupTotal {
    int group = 0;
    int total = 0;
    std::array<int, kHoles> holes{};
    std::size_t firstMember = 0;
    std::size_t memberCount = 0;
};

// The scored groups, ranked, and the members of every group in one list.
struct GroupTotals {
    LargeVector<GroupTotal> ranked;  // megabytes for a large field: in huge pages
    // 1-based record numbers of every player with a group number: group after group in ascending
    // number, in record order within a group.
    std::vector<int> memberNumbers;

    // All players of the group, eligible or not.
    std::span<const int> Members(const GroupTotal& group) const
    {
        return std::span<const int>(memberNumbers).subspan(group.firstMember, group.memberCount);
    }
};

// Scores the groups from the eligible players (in play, with a score) of each group number 1 and up; a
// group without one gets no total. The groups are ranked by total, lowest first, equal totals in
// ascending group number.
GroupTotals ScoreGroupTotals(const PlayerRecords& players, GroupTotalMode mode, SortBasis basis);

}  // namespace quorvel
