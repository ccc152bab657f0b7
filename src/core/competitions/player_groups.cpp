/*
 * A counting sort lays all grouped indices in one array, and each group is handed out as a view
 * into it, valid only while that array lives.
 */
#include "core/competitions/player_groups.h"

namespace quorvel {

void PlayerGroups::Sort(const std::vector<int>& groups, int highest)
{
    // Counted first, then each index placed at its group's next free slot.
    starts_.assign(static_cast<std::size_t>(highest) + 2, 0);
    for (const int group : groups) {
        if (group > 0) {
            // Counted one slot up, so the running sum leaves each group's start in its own slot:
            // groups {2, 1, 2} count as {0, 0, 1, 2} and sum to {0, 0, 1, 3}.
            ++starts_[static_cast<std::size_t>(group) + 1];
        }
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    members_.resize(static_cast<std::size_t>(starts_.back()));
    // A copy advances as slots fill, because members() still needs starts_ unchanged.
    std::vector<int> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i] > 0) {
            members_[static_cast<std::size_t>(next[static_cast<std::size_t>(groups[i])]++)] =
                static_cast<int>(i);
        }
    }
}

std::span<const int> PlayerGroups::members(int group) const
{
    if (group < 1 || group > highest()) {
        return {};
    }
    const auto begin = static_cast<std::size_t>(starts_[static_cast<std::size_t>(group)]);
    const auto end = static_cast<std::size_t>(starts_[static_cast<std::size_t>(group) + 1]);
    return std::span<const int>(members_).subspan(begin, end - begin);
}

}  // namespace quorvel
