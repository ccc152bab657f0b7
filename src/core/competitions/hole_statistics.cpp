#include "core/competitions/hole_statistics.h"

#include <span>

#include "core/common/look_ahead.h"
#include "core/common/rounding.h"
#include "core/common/worker_threads.h"

namespace quorvel {

float RoundToTenth(double value)
{
    return static_cast<float>(static_cast<double>(RoundHalfEven(value * 10)) / 10);
}

namespace {

// The counts of a run of records, and the strokes on each hole.
struct HoleCounts {
    HoleStatistics statistics;
    std::array<long, kHoles> sums{};

    // The counts are sums of comparisons rather than branches, so that the eighteen holes of a record
    // are worked out side by side.
    void Count(const PlayerRecord& player, const CourseRecord& course)
    {
        if (player.grossScore <= 0) {
            return;
        }
        ++statistics.players;
        int pars = 0;
        int birdies = 0;
        int eagles = 0;
        for (std::size_t h = 0; h < sums.size(); ++h) {
            const int score = player.holeScore[h];
            sums[h] += score;
            const int scored = score > 0 ? 1 : 0;  // a hole without a score is no par, birdie or eagle
            const int toPar = score - course.par[h];
            pars += scored & (toPar == 0 ? 1 : 0);
            birdies += scored & (toPar == -1 ? 1 : 0);
            eagles += scored & (toPar == -2 ? 1 : 0);
        }
        statistics.pars += pars;
        statistics.birdies += birdies;
        statistics.eagles += eagles;
    }

    void Add(const HoleCounts& other)
    {
        statistics.players += other.statistics.players;
        statistics.pars += other.statistics.pars;
        statistics.birdies += other.statistics.birdies;
        statistics.eagles += other.statistics.eagles;
        for (std::size_t h = 0; h < sums.size(); ++h) {
            sums[h] += other.sums[h];
        }
    }
};

}  // namespace

HoleStatistics ComputeHoleStatistics(const PlayerRecords& players, const CourseRecord& course,
                                     SettingsRecord& settings)
{
    // A large competition is counted in parts on several threads; the counts are whole numbers, so
    // their sum is the same in any order.
    constexpr std::uint64_t kLeastRecordsAThread = 4096;
    std::vector<HoleCounts> parts(ThreadsFor(players.size(), kLeastRecordsAThread));
    ForEachPart(players.size(), static_cast<unsigned>(parts.size()),
                [&](std::size_t begin, std::size_t end, unsigned part) {
                    HoleCounts counts;  // its own until done: the parts lie side by side in memory
                    const std::span<const PlayerRecord> run(players.data() + begin, end - begin);
                    VisitLookingAhead(
                        run, kRecordsAhead,
                        [](const PlayerRecord& player) { Prefetch(player.holeScore, player.grossScore); },
                        [&](const PlayerRecord& player) { counts.Count(player, course); });
                    parts[part] = counts;
                });
    HoleCounts total;
    for (const HoleCounts& part : parts) {
        total.Add(part);
    }
    HoleStatistics statistics = total.statistics;
    const std::array<long, kHoles>& sums = total.sums;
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
