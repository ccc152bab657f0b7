/*
 * Weighs a round's hole scores from the last hole back into small fractions that separate equal
 * totals.
 */
#include "core/rules/countback.h"

namespace quorvel {

CountbackAmounts Countback(const HoleArray& holeScore, const HoleArray& netHoleScore)
{
    double weight = 0.04;
    CountbackAmounts amounts;
    for (std::size_t i = kHoles - 1; i >= 1; --i) {
        if (holeScore[i] > 0) {
            // Halved before use: a 4 on hole 18 and a 5 on hole 17 give 4 x 0.02 + 5 x 0.01 =
            // 0.13.
            weight /= 2;
            amounts.gross += holeScore[i] * weight;
            amounts.net += netHoleScore[i] * weight;
        }
    }
    return amounts;
}

void SubtractCountback(PlayerRecord& player)
{
    const auto amounts = Countback(player.holeScore, player.netHoleScore);
    player.grossScore -= amounts.gross;
    player.netScore -= amounts.net;
}

}  // namespace quorvel
