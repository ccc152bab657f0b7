#include "core/competitions/group_totals.h"

#include <algorithm>
#include <limits>

#include "core/competitions/ranking.h"

namespace quorvel {

GroupTable TotalGroups(const std::vector<PlayerRecord>& players,
                       const std::function<int(const PlayerRecord&)>& value)
{
    GroupTable table{};
    std::size_t next = 0;
    int current = 1;
    long long running = 0;
    const auto close = [&] {
        if (next < table.size()) {
            const long long limit = std::numeric_limits<int>::max();
            table[next++] = {static_cast<int>(std::clamp(running, -limit, limit)), current};
        }
    };
    // Group by group from 1 up, each group's players in record order.
    std::vector<const PlayerRecord*> counted;
    for (const auto& player : players) {
        if (IsEligible(player) && player.group >= 1) {
            counted.push_back(&player);
        }
    }
    std::stable_sort(counted.begin(), counted.end(),
                     [](const PlayerRecord* a, const PlayerRecord* b) { return a->group < b->group; });
    for (const PlayerRecord* player : counted) {
        if (player->group != current) {
            close();
            running = 0;
            current = player->group;
        }
        running += value(*player);
    }
    close();
    return table;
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
