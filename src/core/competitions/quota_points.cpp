#include "core/competitions/quota_points.h"

#include <algorithm>

#include "core/common/stable_sort_by_key.h"
#include "core/competitions/field_scoring.h"
#include "core/competitions/hole_scores.h"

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

namespace {

// The points of a hole by its entry (2 less the strokes over par), worked out once for a field: entries
// 0 to 5 earn their allowance, and every other entry is sent to the last place, which earns 0.
class HolePointsTable {
public:
    explicit HolePointsTable(const std::array<std::int16_t, 6>& allowances)
    {
        for (int entry = 0; entry < 6; ++entry) {
            points_[static_cast<std::size_t>(entry)] = QuotaHolePoints(2 - entry, 0, allowances);
        }
    }

    // The lookup takes no turn that depends on the score: a round's holes fall either side of the
    // allowances' range at random, which a test for the range would guess wrong time and again.
    int Points(int score, int par) const
    {
        const auto entry = static_cast<unsigned>(2 - (score - par));
        const int points = points_[std::min<unsigned>(entry, kNoPoints)];
        return score > 0 ? points : 0;  // a hole without a score earns nothing
    }

private:
    static constexpr unsigned kNoPoints = 6;
    std::array<int, kNoPoints + 1> points_{};
};

int RoundPoints(const HoleArray& holes, const HoleArray& par, const HolePointsTable& table)
{
    int points = 0;
    for (std::size_t h = 0; h < holes.size(); ++h) {
        points += table.Points(holes[h], par[h]);
    }
    return points;
}

// Most points first, equal points in the order they come (the stable sort of the ranking), counted
// into place by the points above the lowest (see stable_sort_by_key.h).
void RankByPoints(Ranking& ranking)
{
    const auto lowest =
        std::min_element(ranking.begin(), ranking.end(),
                         [](const RankingEntry& a, const RankingEntry& b) { return a.value < b.value; });
    if (lowest == ranking.end()) {
        return;
    }
    // Points are whole numbers: 18 holes of 16-bit allowances span less than 2^32.
    const auto base = static_cast<std::int64_t>(lowest->value);
    StableSortByKeyDescending(ranking, [base](const RankingEntry& entry) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(entry.value) - base);
    });
}

}  // namespace

int QuotaRoundPoints(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& allowances)
{
    return RoundPoints(holes, par, HolePointsTable(allowances));
}

Ranking ScoreQuotaRounds(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings,
                         SortBasis basis)
{
    const HolePointsTable holePoints(settings.pointAllowance);
    return ScoreField(players, [&](PlayerRecord& player) -> std::optional<double> {
        player.quotaPointsGross = 0;
        player.quotaPointsNet = 0;
        if (!IsEligible(player)) {
            return std::nullopt;
        }
        const int points = RoundPoints(BasisHoles(player, basis), course.par, holePoints);
        (basis == SortBasis::Gross ? player.quotaPointsGross : player.quotaPointsNet) =
            static_cast<std::int16_t>(points);
        return static_cast<double>(points);
    });
}

Ranking ComputeQuotaPoints(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings,
                           SortBasis basis)
{
    Ranking ranking = ScoreQuotaRounds(players, course, settings, basis);
    RankByPoints(ranking);
    return ranking;
}

}  // namespace quorvel
