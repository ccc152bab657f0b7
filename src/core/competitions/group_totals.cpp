#include "core/competitions/group_totals.h"

#include <algorithm>

#include "core/competitions/ranking.h"

namespace quorvel {

GroupTable TotalGroups(const std::vector<PlayerRecord>& players, const std::function<int(const PlayerRecord&)>& value)
{
    GroupTable table{};
    std::size_t next = 0;
    int current = 1;
    int running = 0;
    const auto close = [&] {
        if (next < table.size()) {
            table[next++] = {running, current};
        }
    };
    const int highest = HighestGroup(players);
    for (int g = 1; g <= highest; ++g) {
        for (const auto& player : players) {
            if (!IsEligible(player) || player.group != g) {
                continue;
            }
            if (g != current) {
                close();
                running = 0;
                current = g;
            }
            running += value(player);
        }
    }
    close();
    return table;
}

// Both are the stable form of the program's neighbour-exchange sort.
void SortGroupsAscending(GroupTable& table)
{
    std::stable_sort(table.begin(), table.end(), [](const GroupSlot& a, const GroupSlot& b) { return a.total < b.total; });
}

void SortGroupsDescending(GroupTable& table)
{
    std::stable_sort(table.begin(), table.end(), [](const GroupSlot& a, const GroupSlot& b) { return a.total > b.total; });
}

}  // namespace quorvel
