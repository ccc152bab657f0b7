#include "core/competitions/member_scores.h"

namespace quorvel {

std::vector<MemberScores> CopyScores(const std::vector<PlayerRecord>& players,
                                     const std::vector<int>& members, SortBasis basis)
{
    std::vector<MemberScores> table(members.size());
    for (std::size_t m = 0; m < members.size(); ++m) {
        const PlayerRecord& player = players[static_cast<std::size_t>(members[m])];
        table[m] = {members[m], BasisHoles(player, basis), IsInPlay(player), player.grossScore > 0};
    }
    return table;
}

}  // namespace quorvel
