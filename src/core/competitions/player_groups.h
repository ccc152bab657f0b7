#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

#include "core/data/player_record.h"

namespace quorvel {

// The players of a competition sorted into their groups (2-, 3- and 4-somes sharing a group number),
// so that a report can walk group after group without reading the whole file once per group.
class PlayerGroups {
public:
    explicit PlayerGroups(const PlayerRecords& players)
        : PlayerGroups(players.size(), [&players](std::size_t i) { return int{players[i].group}; })
    {
    }

    // The same for `count` entries whose group numbers groupOf(i) gives (a copy of the records' scores).
    template <class GroupOf>
    PlayerGroups(std::size_t count, GroupOf&& groupOf)
    {
        std::vector<int> groups(count);
        int highest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            groups[i] = groupOf(i);
            highest = std::max(highest, groups[i]);
        }
        Sort(groups, highest);
    }

    // The highest group number of all records; 0 when there are none (or none above 0).
    int highest() const { return static_cast<int>(starts_.size()) - 2; }

    // 0-based indices of group g (1..highest()), in record order.
    std::span<const int> members(int group) const;

private:
    // Places the indices of groups 1..highest by counting, each group in record order.
    void Sort(const std::vector<int>& groups, int highest);

    std::vector<int> members_;  // the indices of group 1, then group 2, ...
    std::vector<int> starts_;   // where group g starts in members_ (slot g), and where it ends (slot g + 1)
};

// The blocks of a competition scored one by one: the whole field as one block (group 0), or group
// after group from 1 to the highest. `score(group, members)` gets the 0-based indices in record order
// and returns the block.
template <class Score>
auto ScoreBlocks(const PlayerGroups* groups, std::size_t count, Score&& score)
{
    std::vector<decltype(score(0, std::span<const int>{}))> blocks;
    if (groups == nullptr) {
        std::vector<int> everyone(count);
        std::iota(everyone.begin(), everyone.end(), 0);
        blocks.push_back(score(0, std::span<const int>(everyone)));
        return blocks;
    }
    blocks.reserve(static_cast<std::size_t>(groups->highest()));
    for (int g = 1; g <= groups->highest(); ++g) {
        blocks.push_back(score(g, groups->members(g)));
    }
    return blocks;
}

// The same, the groups taken from the records.
template <class Score>
auto ScoreBlocks(const PlayerRecords& players, bool withinGroups, Score&& score)
{
    if (!withinGroups) {
        return ScoreBlocks(nullptr, players.size(), score);
    }
    const PlayerGroups groups(players);
    return ScoreBlocks(&groups, players.size(), score);
}

}  // namespace quorvel
