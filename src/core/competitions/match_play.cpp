#include "core/competitions/match_play.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "core/common/look_ahead.h"
#include "core/common/stable_sort_by_key.h"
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

// Where each hole's tally lies in one array of counts: a hole whose scores lie close together gets a
// count for every stroke from its lowest score to its highest.
struct TallyLayout {
    std::array<bool, kHoles> counted{};         // false: the scores lie too far apart to be counted by stroke
    std::array<std::ptrdiff_t, kHoles> zero{};  // where the count of a score of 0 would lie
    std::array<std::size_t, kHoles> first{};    // where the hole's counts begin
    std::array<std::size_t, kHoles> span{};     // and how many strokes they cover
    std::size_t size = 0;

    std::size_t Slot(std::size_t h, std::int16_t score) const
    {
        return static_cast<std::size_t>(zero[h] + score);
    }
};

template <class ScoresOf>
TallyLayout LayOutTallies(std::span<const int> members, const ScoresOf& scoresOf)
{
    HoleArray lowest = scoresOf(members.front());
    HoleArray highest = lowest;
    for (const int member : members) {
        const HoleArray scores = scoresOf(member);  // a copy, which the compiler takes 8 holes at a time
        for (std::size_t h = 0; h < kHoles; ++h) {
            lowest[h] = std::min(lowest[h], scores[h]);
            highest[h] = std::max(highest[h], scores[h]);
        }
    }
    TallyLayout layout;
    for (std::size_t h = 0; h < kHoles; ++h) {
        const int span = highest[h] - lowest[h] + 1;
        layout.counted[h] = span <= kLargestCountedSpan;
        if (layout.counted[h]) {
            layout.first[h] = layout.size;
            layout.span[h] = static_cast<std::size_t>(span);
            layout.zero[h] = static_cast<std::ptrdiff_t>(layout.size) - lowest[h];
            layout.size += layout.span[h];
        }
    }
    return layout;
}

// Counts the match points of a block's members against each other. It keeps its room from one block
// to the next, so that thousands of foursomes are scored without allocating for each.
class HolesWonCounter {
public:
    // points[i] of each member i (an index into `table`): the opponents among the members, himself
    // included, with a higher score than his, summed over the holes. Equal scores give nothing.
    void Count(const ScoreTable& table, std::span<const int> members, std::vector<int>& points)
    {
        if (members.empty()) {
            return;
        }
        const auto scoresOf = [&](int member) -> const HoleArray& {
            return table[static_cast<std::size_t>(member)].holes;
        };
        if (members.size() <= kMostComparedInPairs) {
            CountByPairs(members, scoresOf, points);
            return;
        }
        // Each hole's tally counts the scores at each stroke, then, summed from the top, the scores
        // above each stroke. Every pass takes all 18 holes of a member at once, straight through the
        // table. (The layout is a local copy, so that the compiler knows the counts written do not
        // change it.)
        const TallyLayout layout = LayOutTallies(members, scoresOf);
        tally_.assign(layout.size, 0);
        for (const int member : members) {
            const HoleArray& scores = scoresOf(member);
            for (std::size_t h = 0; h < kHoles; ++h) {
                if (layout.counted[h]) {
                    ++tally_[layout.Slot(h, scores[h])];
                }
            }
        }
        for (std::size_t h = 0; h < kHoles; ++h) {
            const std::span<int> strokes = std::span<int>(tally_).subspan(layout.first[h], layout.span[h]);
            int running = 0;
            for (auto at = strokes.rbegin(); at != strokes.rend(); ++at) {
                running += std::exchange(*at, running);
            }
        }
        for (const int member : members) {
            const HoleArray& scores = scoresOf(member);
            int won = 0;
            for (std::size_t h = 0; h < kHoles; ++h) {
                if (layout.counted[h]) {
                    won += tally_[layout.Slot(h, scores[h])];
                }
            }
            points[static_cast<std::size_t>(member)] = won;
        }
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (!layout.counted[h]) {
                AddWonBySorting(h, members, scoresOf, points);
            }
        }
    }

private:
    // A foursome is scored faster by comparing every pair of its members, 18 holes at once, than by
    // laying out and summing 18 tallies; a few more members and the tallies win.
    static constexpr std::size_t kMostComparedInPairs = 8;

    template <class ScoresOf>
    static void CountByPairs(std::span<const int> members, const ScoresOf& scoresOf, std::vector<int>& points)
    {
        for (const int member : members) {
            const HoleArray& mine = scoresOf(member);
            int won = 0;
            for (const int opponent : members) {
                const HoleArray& theirs = scoresOf(opponent);
                for (std::size_t h = 0; h < kHoles; ++h) {
                    won += mine[h] < theirs[h] ? 1 : 0;
                }
            }
            points[static_cast<std::size_t>(member)] = won;
        }
    }

    template <class ScoresOf>
    void AddWonBySorting(std::size_t h, std::span<const int> members, const ScoresOf& scoresOf,
                         std::vector<int>& points)
    {
        sorted_.clear();
        for (const int member : members) {
            sorted_.push_back(scoresOf(member)[h]);
        }
        std::sort(sorted_.begin(), sorted_.end());
        for (const int member : members) {
            const auto above =
                sorted_.end() - std::upper_bound(sorted_.begin(), sorted_.end(), scoresOf(member)[h]);
            points[static_cast<std::size_t>(member)] += static_cast<int>(above);
        }
    }

    std::vector<int> tally_;
    std::vector<std::int16_t> sorted_;
};

// The eligible members of a block, most points first.
MatchPlayBlock Ranking(int group, const PlayerRecords& players, const ScoreTable& table,
                       std::span<const int> members, const std::vector<int>& points)
{
    MatchPlayBlock block;
    block.group = group;
    block.ranking.reserve(members.size());
    const auto recordOf = [&players](int member) -> const PlayerRecord& {
        return players[static_cast<std::size_t>(member)];
    };
    VisitLookingAhead(
        members, kRecordsAhead, [&](int member) { Prefetch(recordOf(member).name); },
        [&](int member) {
            if (table[static_cast<std::size_t>(member)].eligible()) {
                block.ranking.push_back(
                    {member + 1, points[static_cast<std::size_t>(member)], recordOf(member).name});
            }
        });
    // Stable, so players with equal points keep record order (the neighbour-exchange order).
    StableSortByKeyDescending(
        block.ranking, [](const MatchPlayEntry& entry) { return static_cast<std::uint32_t>(entry.points); });
    return block;
}

// Writes the points of every scored player into his record, in one pass in record order; within groups
// both fields of every record are cleared first.
void StorePoints(PlayerRecords& players, const ScoreTable& table, const std::vector<int>& points,
                 SortBasis basis, bool withinGroups)
{
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerRecord& player = players[i];
        if (withinGroups) {
            player.matchPointsGross = 0;
            player.matchPointsNet = 0;
        }
        if (table[i].scored()) {
            // The record holds 16 bits; only a field far beyond a league's size could pass that.
            PointsField(player, basis) =
                static_cast<std::int16_t>(std::min(points[i], int{std::numeric_limits<std::int16_t>::max()}));
        }
    }
}

}  // namespace

std::vector<MatchPlayBlock> ScoreMatchPlay(PlayerRecords& players, SortBasis basis, bool withinGroups)
{
    // The records are read once into a compact copy and written once; everything between works on it.
    const ScoreTable table = CopyScores(players, basis);
    std::optional<PlayerGroups> groups;
    if (withinGroups) {
        groups.emplace(table.size(), [&table](std::size_t i) { return int{table[i].group}; });
    }
    std::vector<int> points(table.size(), 0);
    HolesWonCounter counter;
    auto blocks =
        ScoreBlocks(groups ? &*groups : nullptr, table.size(), [&](int group, std::span<const int> members) {
            counter.Count(table, members, points);
            return Ranking(group, players, table, members, points);
        });
    StorePoints(players, table, points, basis, withinGroups);
    return blocks;
}

}  // namespace quorvel
