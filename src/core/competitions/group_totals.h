#pragma once

// The group table that the Callaway, Hidden Hole and Quota Points group totals add their players
// into (stroke_group_totals.cpp, quota_reports.cpp).

#include <functional>
#include <vector>

#include "core/data/player_record.h"

namespace quorvel {

struct GroupSlot {
    int total = 0;
    int group = 0;  // 0 = an unused slot
};

using GroupTable = std::vector<GroupSlot>;

// Adds up the value of every eligible player group by group, from group 1 to the highest group
// number. A group takes the next slot when the next counted player of another group comes along, and
// the last one at the end; so group 1 always gets a slot (with total 0 when none of its players
// counts), and another group without a counted player gets none. A club field's every group has room.
GroupTable TotalGroups(const PlayerRecords& players, const std::function<int(const PlayerRecord&)>& value);

// The players of each used slot's group, counted or not, in record order (found in one pass over the
// records), one entry for each slot of the table; an unused slot has none.
using SlotMembers = std::vector<std::vector<const PlayerRecord*>>;
SlotMembers MembersOfSlots(const GroupTable& table, const PlayerRecords& players);

// Lowest total first (unused slots, with total 0, come first), or highest first; equal totals keep
// their order.
void SortGroupsAscending(GroupTable& table);
void SortGroupsDescending(GroupTable& table);

}  // namespace quorvel
