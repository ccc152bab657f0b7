#include "core/competitions/quota_points.h"

#include <algorithm>
#include <numeric>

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

// Most points first, equal points in the order they come (the stable sort of the ranking). Points are
// whole numbers within a round's few dozen, so the entries are counted into place, in time
// proportional to the field; points spread wider than that and the field (damaged allowances) are
// sorted by comparison.
void RankByPoints(Ranking& ranking)
{
    if (ranking.empty()) {
        return;
    }
    const auto [low, high] =
        std::minmax_element(ranking.begin(), ranking.end(),
                            [](const RankingEntry& a, const RankingEntry& b) { return a.value < b.value; });
    const auto highest = static_cast<long>(high->value);
    const auto span = static_cast<std::size_t>(highest - static_cast<long>(low->value)) + 1;
    constexpr std::size_t kCountedSpan = 4096;
    if (span > std::max(kCountedSpan, ranking.size())) {
        SortDescending(ranking);
        return;
    }
    const auto slot = [highest](const RankingEntry& entry) {
        return static_cast<std::size_t>(highest - static_cast<long>(entry.value));
    };
    std::vector<std::size_t> place(span + 1, 0);
    for (const auto& entry : ranking) {
        ++place[slot(entry) + 1];
    }
    std::partial_sum(place.begin(), place.end(), place.begin());
    Ranking ranked(ranking.size());
    for (const auto& entry : ranking) {
        ranked[place[slot(entry)]++] = entry;
    }
    ranking = std::move(ranked);
}

}  // namespace

int QuotaRoundPoints(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& allowances)
{
    return RoundPoints(holes, par, HolePointsTable(allowances));
}

Ranking ScoreQuotaRounds(std::vector<PlayerRecord>& players, const CourseRecord& course,
                         const SettingsRecord& settings, SortBasis basis)
{
    // The scores are copied out first, in a pass that does nothing else (so that the reads of many
    // records overlap), and the results written back in a second.
    const std::vector<MemberScores> table = CopyScores(players, basis);
    const HolePointsTable holePoints(settings.pointAllowance);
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
        const int points = RoundPoints(table[n].holes, course.par, holePoints);
        (gross ? player.quotaPointsGross : player.quotaPointsNet) = static_cast<std::int16_t>(points);
        ranking[k++] = {static_cast<double>(points), static_cast<int>(n) + 1};
    }
    return ranking;
}

Ranking ComputeQuotaPoints(std::vector<PlayerRecord>& players, const CourseRecord& course,
                           const SettingsRecord& settings, SortBasis basis)
{
    Ranking ranking = ScoreQuotaRounds(players, course, settings, basis);
    RankByPoints(ranking);
    return ranking;
}

}  // namespace quorvel
