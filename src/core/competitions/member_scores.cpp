/*
 * Both overloads build each row with the same copy helper, so a row reads alike for chosen members
 * and for the whole field.
 */
#include "core/competitions/member_scores.h"

#include "core/common/look_ahead.h"

namespace quorvel {
namespace {

MemberScores Copy(const PlayerRecords& players, int index, SortBasis basis)
{
    const PlayerRecord& player = players[static_cast<std::size_t>(index)];
    MemberScores scores;
    // The row number is not the record number when members are chosen: members {4, 9} put index 9
    // in row 1.
    scores.index = index;
    scores.holes = BasisHoles(player, basis);
    scores.grossScore = player.grossScore;
    scores.inPlay = IsInPlay(player);
    scores.group = player.group;
    return scores;
}

}  // namespace

ScoreTable CopyScores(const PlayerRecords& players, std::span<const int> members, SortBasis basis)
{
    ScoreTable table(members.size());
    for (std::size_t m = 0; m < members.size(); ++m) {
        table[m] = Copy(players, members[m], basis);
    }
    return table;
}

ScoreTable CopyScores(const PlayerRecords& players, SortBasis basis)
{
    ScoreTable table(players.size());
    std::size_t n = 0;
    VisitLookingAhead(
        players, kRecordsAhead,
        [basis](const PlayerRecord& player) {
            Prefetch(player.inPlay, BasisHoles(player, basis), player.grossScore);
        },
        [&](const PlayerRecord&) {
            // The visitor ignores the record it is handed and counts along in n, so row and record
            // agree only while records are visited in order.
            table[n] = Copy(players, static_cast<int>(n), basis);
            ++n;
        });
    return table;
}

}  // namespace quorvel
