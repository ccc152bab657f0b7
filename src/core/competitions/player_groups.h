#pragma once

#include <numeric>
#include <vector>

#include "core/data/player_record.h"

namespace quorvel {

// The players of a competition sorted into their groups (2-, 3- and 4-somes sharing a group number),
// so that a report can walk group after group without reading the whole file once per group.
class PlayerGroups {
public:
    explicit PlayerGroups(const std::vector<PlayerRecord>& players);

    // The highest group number of all records; 0 when there are none (or none above 0).
    int highest() const { return static_cast<int>(members_.size()) - 1; }

    // 0-based record indices of group g (1..highest()), in record order.
    const std::vector<int>& members(int group) const;

private:
    std::vector<std::vector<int>> members_;  // index = group number, slot 0 unused
};

// The blocks of a competition scored one by one: the whole field as one block (group 0), or group
// after group from 1 to the highest. `score(group, members)` gets the 0-based record indices in record
// order and returns the block.
template <class Score>
auto ScoreBlocks(const std::vector<PlayerRecord>& players, bool withinGroups, Score&& score)
{
    std::vector<decltype(score(0, std::vector<int>{}))> blocks;
    if (!withinGroups) {
        std::vector<int> everyone(players.size());
        std::iota(everyone.begin(), everyone.end(), 0);
        blocks.push_back(score(0, everyone));
        return blocks;
    }
    const PlayerGroups groups(players);
    blocks.reserve(static_cast<std::size_t>(groups.highest()));
    for (int g = 1; g <= groups.highest(); ++g) {
        blocks.push_back(score(g, groups.members(g)));
    }
    return blocks;
}

}  // namespace quorvel
