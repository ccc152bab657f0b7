#include "core/competitions/match_play.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/competitions/member_scores.h"
#include "core/competitions/player_groups.h"

namespace quorvel {
namespace {

std::int16_t& PointsField(PlayerRecord& player, SortBasis basis)
{
    return basis == SortBasis::Gross ? player.matchPointsGross : player.matchPointsNet;
}

// Hole scores span a few strokes, so the opponents above each score are counted over that span; a
// damaged record with scores far apart is counted by sorting instead.
constexpr int kLargestCountedSpan = 1024;

// Adds to points[m] of every scored member the number of members with a higher score in `hole`.
void AddHolesWon(const std::vector<std::int16_t>& hole, const std::vector<bool>& scored,
                 std::vector<int>& points, std::vector<int>& above, std::vector<std::int16_t>& sorted)
{
    const auto [lowest, highest] = std::minmax_element(hole.begin(), hole.end());
    const int span = *highest - *lowest + 1;
    if (span <= kLargestCountedSpan) {
        // above[v] becomes the number of scores above lowest + v.
        above.assign(static_cast<std::size_t>(span), 0);
        for (const auto score : hole) {
            ++above[static_cast<std::size_t>(score - *lowest)];
        }
        int running = 0;
        for (auto at = above.rbegin(); at != above.rend(); ++at) {
            running += std::exchange(*at, running);
        }
        for (std::size_t m = 0; m < hole.size(); ++m) {
            if (scored[m]) {
                points[m] += above[static_cast<std::size_t>(hole[m] - *lowest)];
            }
        }
        return;
    }
    sorted = hole;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t m = 0; m < hole.size(); ++m) {
        if (scored[m]) {
            points[m] +=
                static_cast<int>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), hole[m]));
        }
    }
}

// Points of every scored member of `table` against all of them; returns them by member position.
// Opponents with a higher score on a hole give a point each; equal scores, himself included, nothing.
std::vector<int> CountPoints(const std::vector<MemberScores>& table)
{
    // The scores by hole, so that each hole's passes stay in the cache.
    std::array<std::vector<std::int16_t>, kHoles> holes;
    for (auto& hole : holes) {
        hole.resize(table.size());
    }
    std::vector<bool> scored(table.size());
    for (std::size_t m = 0; m < table.size(); ++m) {
        for (std::size_t h = 0; h < kHoles; ++h) {
            holes[h][m] = table[m].holes[h];
        }
        scored[m] = table[m].scored();
    }
    std::vector<int> points(table.size(), 0);
    if (table.empty()) {
        return points;
    }
    std::vector<int> above;
    std::vector<std::int16_t> sorted;
    for (const auto& hole : holes) {
        AddHolesWon(hole, scored, points, above, sorted);
    }
    return points;
}

MatchPlayBlock ScoreBlock(int group, std::vector<PlayerRecord>& players, const std::vector<int>& members,
                          SortBasis basis)
{
    const std::vector<MemberScores> table = CopyScores(players, members, basis);
    const std::vector<int> points = CountPoints(table);
    MatchPlayBlock block;
    block.group = group;
    for (std::size_t m = 0; m < table.size(); ++m) {
        if (!table[m].scored()) {
            continue;
        }
        // The record holds 16 bits; only a field far beyond a league's size could pass that.
        PointsField(players[static_cast<std::size_t>(table[m].index)], basis) =
            static_cast<std::int16_t>(std::min(points[m], int{std::numeric_limits<std::int16_t>::max()}));
        if (table[m].inPlay) {
            block.ranking.push_back({table[m].index + 1, points[m]});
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
