/*
 * Adds one value per player up by group number and then finds the players behind each resulting
 * slot. The two steps meet only through the group number stored in a slot, so the table can be
 * sorted in between. The member lists match the slots by index, so they must be made after the
 * last sort; sorting later would pair a total with another group's players.
 */
#include "core/competitions/group_totals.h"

#include <algorithm>
#include <limits>

#include "core/competitions/ranking.h"

namespace quorvel {

GroupTable TotalGroups(const PlayerRecords& players, const std::function<int(const PlayerRecord&)>& value)
{
    // Every group's total by its number, in one pass over the records; the slots then take the groups
    // in ascending number.
    std::vector<long long> totals(2, 0);
    // Kept apart from the totals because a counted group can add up to 0 and must still get its
    // slot.
    std::vector<bool> counted(2, false);
    for (const auto& player : players) {
        if (IsEligible(player) && player.group >= 1) {
            const auto group = static_cast<std::size_t>(player.group);
            // Groups 1 and 40 alone give 41 entries; 2 to 39 stay uncounted and are dropped below.
            if (group >= totals.size()) {
                totals.resize(group + 1, 0);
                counted.resize(group + 1, false);
            }
            totals[group] += value(player);
            counted[group] = true;
        }
    }
    GroupTable table;
    for (std::size_t group = 1; group < totals.size(); ++group) {
        if (group == 1 || counted[group]) {
            const long long limit = std::numeric_limits<int>::max();
            table.push_back(
                {static_cast<int>(std::clamp(totals[group], -limit, limit)), static_cast<int>(group)});
        }
    }
    return table;
}

SlotMembers MembersOfSlots(const GroupTable& table, const PlayerRecords& players)
{
    // slotOf[g]: the slot of group g, or -1.
    int highest = 0;
    for (const auto& slot : table) {
        highest = std::max(highest, slot.group);
    }
    // An empty table leaves highest at 0, so no player passes the range test below.
    std::vector<int> slotOf(static_cast<std::size_t>(highest) + 1, -1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].group > 0) {
            slotOf[static_cast<std::size_t>(table[i].group)] = static_cast<int>(i);
        }
    }
    SlotMembers members(table.size());
    for (const auto& player : players) {
        if (player.group >= 1 && player.group <= highest) {
            const int slot = slotOf[static_cast<std::size_t>(player.group)];
            if (slot >= 0) {
                // The lists point into the caller's records, so they hold only while those records
                // stay where they are.
                members[static_cast<std::size_t>(slot)].push_back(&player);
            }
        }
    }
    return members;
}

// Both are the stable form of the program's neighbour-exchange sort.
void SortGroupsAscending(GroupTable& table)
{
    std::stable_sort(table.begin(), table.end(),
                     [](const GroupSlot& a, const GroupSlot& b) { return a.total < b.total; });
}

void SortGroupsDescending(GroupTable& table)
{
    std::stable_sort(table.begin(), table.end(),
                     [](const GroupSlot& a, const GroupSlot& b) { return a.total > b.total; });
}

}  // namespace quorvel
