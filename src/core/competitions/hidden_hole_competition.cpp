/*
 * Works out a handicap from the strokes over par on a few chosen holes and takes it off the gross
 * score. Scoring writes handicap and net into each eligible record and collects the nets as
 * ranking entries, which the last function sorts.
 */
#include "core/competitions/hidden_hole_competition.h"

#include <algorithm>

#include "core/common/rounding.h"

namespace quorvel {

int HiddenHoleExcess(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& hiddenHoles)
{
    int excess = 0;
    // A hole number listed twice counts twice.
    for (const int hole : hiddenHoles) {
        if (hole < 1 || hole > kHoles) {
            continue;
        }
        const auto i = static_cast<std::size_t>(hole - 1);
        const int over = holes[i] - par[i];
        // On a par 4, a 9 is 5 over and counts 4, while a missing score gives -4 and counts 0. The
        // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
        excess += std::clamp(over, 0, std::max<int>(par[i], 0));
    }
    return excess;
}

int HiddenHoleHandicap(float multiplier, int excess)
{
    return static_cast<int>(RoundUpHalf(static_cast<double>(multiplier) * excess));
}

Ranking ScoreHiddenHoleRounds(PlayerRecords& players, const CourseRecord& course,
                              const SettingsRecord& settings)
{
    Ranking ranking(players.size());
    std::size_t k = 0;
    for (std::size_t n = 0; n < players.size(); ++n) {
        auto& player = players[n];
        // Cleared before the eligibility test, so a player who drops out keeps no earlier result.
        player.hiddenHcp = 0;
        player.hiddenNet = 0;
        if (!IsEligible(player)) {
            continue;
        }
        const int excess = HiddenHoleExcess(player.holeScore, course.par, settings.hiddenHoles);
        player.hiddenHcp = static_cast<std::int16_t>(HiddenHoleHandicap(settings.hcpMultiplier, excess));
        player.hiddenNet = player.grossScore - player.hiddenHcp;
        ranking[k++] = {player.hiddenNet, static_cast<int>(n) + 1};
    }
    return ranking;
}

Ranking ComputeHiddenHole(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings)
{
    Ranking ranking = ScoreHiddenHoleRounds(players, course, settings);
    SortAscending(ranking);
    return ranking;
}

}  // namespace quorvel
