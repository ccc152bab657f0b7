#include "core/competitions/quota_points.h"

#include "core/competitions/member_scores.h"

namespace quorvel {

int QuotaHolePoints(int score, int par, const std::array<std::int16_t, 6>& allowances)
{
    // Entry 0 is the double bogey (+2), entry 5 the double eagle (-3).
    const int entry = 2 - (score - par);
    if (entry < 0 || entry > 5) {
        return 0;
    }
    const int allowance = allowances[static_cast<std::size_t>(entry)];
    return allowance != 0 ? allowance : entry;
}

int QuotaRoundPoints(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& allowances)
{
    int points = 0;
    for (std::size_t h = 0; h < holes.size(); ++h) {
        if (holes[h] > 0) {
            points += QuotaHolePoints(holes[h], par[h], allowances);
        }
    }
    return points;
}

Ranking ScoreQuotaRounds(std::vector<PlayerRecord>& players, const CourseRecord& course,
                         const SettingsRecord& settings, SortBasis basis)
{
    // The scores are copied out first, in a pass that does nothing else (so that the reads of many
    // records overlap), and the results written back in a second.
    const std::vector<MemberScores> table = CopyScores(players, basis);
    Ranking ranking(players.size());
    std::size_t k = 0;
    for (std::size_t n = 0; n < players.size(); ++n) {
        auto& player = players[n];
        player.quotaPointsGross = 0;
        player.quotaPointsNet = 0;
        if (!table[n].eligible()) {
            continue;
        }
        const bool gross = basis == SortBasis::Gross;
        const int points = QuotaRoundPoints(table[n].holes, course.par, settings.pointAllowance);
        (gross ? player.quotaPointsGross : player.quotaPointsNet) = static_cast<std::int16_t>(points);
        ranking[k++] = {static_cast<double>(points), static_cast<int>(n) + 1};
    }
    return ranking;
}

Ranking ComputeQuotaPoints(std::vector<PlayerRecord>& players, const CourseRecord& course,
                           const SettingsRecord& settings, SortBasis basis)
{
    Ranking ranking = ScoreQuotaRounds(players, course, settings, basis);
    SortDescending(ranking);
    return ranking;
}

}  // namespace quorvel
