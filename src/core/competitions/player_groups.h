#pragma once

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

}  // namespace quorvel
