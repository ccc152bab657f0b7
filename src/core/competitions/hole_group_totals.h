#pragma once

// Hole-by-hole group totals for Best Ball and the Standard group totals, which
// hole_group_totals_report.cpp prints.

#include <array>
#include <vector>

#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

// How a group's hole is scored: Best Ball takes the best member score, Standard adds them up.
enum class GroupTotalMode { BestBall, Standard };

// A hole of a Best Ball group that no member bettered keeps this value; it stays out of the total.
inline constexpr int kBestBallStart = 20;

// One scored group: its number, its total and its 18 hole values, with its members for the listing.
struct GroupTotal {
    int group = 0;
    int total = 0;
    std::array<int, kHoles> holes{};
    std::vector<int> members;  // 1-based record numbers of every player of the group, in record order
};

// Scores the groups from the eligible players (in play, with a score) of each group number 1 and up; a
// group without one gets no total. The result is ranked by total, lowest first, equal totals in
// ascending group number. The members listed are all players of the group, eligible or not.
std::vector<GroupTotal> ScoreGroupTotals(const std::vector<PlayerRecord>& players, GroupTotalMode mode,
                                         SortBasis basis);

}  // namespace quorvel
