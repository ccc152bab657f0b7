/*
 * Refreshes a round's net hole scores and net total from the course handicap now in the player
 * record, which must therefore be set first. A round without hole scores or a gross total keeps
 * its net total.
 */
#include "core/rules/recompute_net_scores.h"

#include <algorithm>
#include <numeric>

#include "core/common/box_text.h"
#include "core/rules/countback.h"
#include "core/rules/net_hole_score.h"

namespace quorvel {

void RecomputeNetScores(PlayerRecord& player, const CourseRecord& course)
{
    // The choice changes the strokes: with course handicap 12, rank 2 receives one stroke over
    // eighteen but two within nine.
    RankNumbering numbering = RankNumbering::WithinNine;
    if (player.holeScore[8] > 0) {
        numbering = NumberingOfNine(course, 0);
    } else if (player.holeScore[17] > 0) {
        numbering = NumberingOfNine(course, 9);
    }
    bool anyHole = false;
    for (std::size_t i = 0; i < player.holeScore.size(); ++i) {
        const int score = player.holeScore[i];
        const int rank = course.hcpRank[i];
        if (score <= 0) {
            player.netHoleScore[i] = 0;
            continue;
        }
        anyHole = true;
        if (rank != 0) {
            const int net = score - StrokesReceived(rank, player.courseHandicap, numbering);
            player.netHoleScore[i] = ToInt16(std::max(net, 0));
        }
    }
    if (anyHole) {
        const int sum = std::accumulate(player.netHoleScore.begin(), player.netHoleScore.end(), 0);
        // Countback reads the net hole scores, so it has to follow the loop that renews them.
        player.netScore = sum - Countback(player.holeScore, player.netHoleScore).net;
    } else if (player.grossScore > 0) {
        player.netScore = player.grossScore - player.courseHandicap;
    }
}

}  // namespace quorvel
