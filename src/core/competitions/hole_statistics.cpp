#include "core/competitions/hole_statistics.h"

#include "core/common/look_ahead.h"
#include "core/common/rounding.h"

namespace quorvel {

float RoundToTenth(double value)
{
    return static_cast<float>(static_cast<double>(RoundHalfEven(value * 10)) / 10);
}

HoleStatistics ComputeHoleStatistics(const std::vector<PlayerRecord>& players, const CourseRecord& course,
                                     SettingsRecord& settings)
{
    HoleStatistics statistics;
    std::array<long, kHoles> sums{};
    // In record order, but each record on memory pages of its own: asked for ahead as well.
    const auto count = [&](const PlayerRecord& player) {
        if (player.grossScore <= 0) {
            return;
        }
        ++statistics.players;
        for (std::size_t h = 0; h < sums.size(); ++h) {
            const int score = player.holeScore[h];
            sums[h] += score;
            if (score <= 0) {
                continue;  // a hole without a score is no par, birdie or eagle
            }
            const int toPar = score - course.par[h];
            statistics.pars += toPar == 0 ? 1 : 0;
            statistics.birdies += toPar == -1 ? 1 : 0;
            statistics.eagles += toPar == -2 ? 1 : 0;
        }
    };
    VisitLookingAhead(
        players, kRecordsAhead,
        [](const PlayerRecord& player) { Prefetch(player.holeScore, player.grossScore); }, count);
    settings.holeAverage.fill(0);
    if (statistics.players > 0) {
        for (std::size_t h = 0; h < sums.size(); ++h) {
            settings.holeAverage[h] = RoundToTenth(static_cast<double>(sums[h]) / statistics.players);
        }
    }
    settings.holeAverageCount = static_cast<std::int16_t>(statistics.players);
    return statistics;
}

}  // namespace quorvel
