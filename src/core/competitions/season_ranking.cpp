#include "core/competitions/season_ranking.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/common/rounding.h"
#include "core/common/worker_threads.h"

namespace quorvel {

SortBasis SeasonBasis(SeasonCompetition competition, SortBasis requested)
{
    if (competition == SeasonCompetition::Callaway || competition == SeasonCompetition::HiddenHole) {
        return SortBasis::Net;
    }
    return requested;
}

int SeasonValue(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis)
{
    const bool gross = basis == SortBasis::Gross;
    switch (competition) {
        case SeasonCompetition::Standard:
            return static_cast<int>(RoundHalfEven(gross ? player.seasonGrossSum : player.seasonNetSum));
        case SeasonCompetition::Callaway:
            return player.seasonCallawaySum;
        case SeasonCompetition::QuotaPoints:
            return gross ? player.seasonQuotaGrossSum : player.seasonQuotaNetSum;
        case SeasonCompetition::HiddenHole:
            return player.seasonHiddenSum;
    }
    return 0;
}

int SeasonRoundFigure(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis, int slot)
{
    if (slot < 0 || slot >= kSeasonSlots) {
        return 0;
    }
    return WithSeasonFigures(player, competition, basis, [slot](const auto& figures) {
        return WholeFigure(figures[static_cast<std::size_t>(slot)]);
    });
}

namespace {

int OtherFigure(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis)
{
    switch (competition) {
        case SeasonCompetition::Standard:
            return SeasonValue(player, competition,
                               basis == SortBasis::Gross ? SortBasis::Net : SortBasis::Gross);
        case SeasonCompetition::QuotaPoints:
            return SeasonValue(player, competition, basis);
        case SeasonCompetition::Callaway:
        case SeasonCompetition::HiddenHole:
            break;
    }
    return 0;
}

// The players whose sum is above 0, in record order: leaving the others out before sorting gives the
// order of sorting all and leaving them out after. A large league's records are read on several threads,
// each a run of them; reaching 1,600-byte records one after another is what this pass costs.
std::vector<SeasonEntry> Listed(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                                SortBasis basis)
{
    constexpr std::uint64_t kLeastAThread = 4096;
    const unsigned parts = ThreadsFor(players.size(), kLeastAThread);
    std::vector<std::vector<SeasonEntry>> runs(parts);
    ForEachPart(players.size(), parts, [&](std::size_t begin, std::size_t end, unsigned part) {
        std::vector<SeasonEntry>& run = runs[part];
        run.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            const int value = SeasonValue(players[i], competition, basis);
            if (value > 0) {
                run.push_back(
                    {0, static_cast<int>(i) + 1, value, OtherFigure(players[i], competition, basis)});
            }
        }
    });
    if (runs.size() == 1) {
        return std::move(runs.front());
    }
    std::vector<SeasonEntry> listed;
    listed.reserve(players.size());
    for (const auto& run : runs) {
        listed.insert(listed.end(), run.begin(), run.end());
    }
    return listed;
}

// The entries in order of their sums, lowest first or (mostFirst) highest first, equal sums in the order
// given (record order, the neighbour-exchange order).
//
// A league's season sums lie close together (twenty rounds of 70 to 100 strokes span some 600), so where
// they span no more than a few times the number of entries they are counted into one bucket per sum and
// laid out bucket by bucket, in two passes where a merge sort takes some fifteen. Sums spread wider (a
// damaged record) are merge-sorted.
std::vector<SeasonEntry> InSumOrder(const std::vector<SeasonEntry>& entries, bool mostFirst)
{
    if (entries.empty()) {
        return {};
    }
    const auto [lowest, highest] =
        std::minmax_element(entries.begin(), entries.end(),
                            [](const SeasonEntry& a, const SeasonEntry& b) { return a.value < b.value; });
    const int low = lowest->value;
    const int high = highest->value;
    const std::int64_t spread = std::int64_t{high} - low + 1;
    constexpr std::int64_t kFewBuckets = 4096;
    if (spread > std::max<std::int64_t>(kFewBuckets, 4 * static_cast<std::int64_t>(entries.size()))) {
        std::vector<SeasonEntry> sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [mostFirst](const SeasonEntry& a, const SeasonEntry& b) {
                             return mostFirst ? a.value > b.value : a.value < b.value;
                         });
        return sorted;
    }
    const auto bucket = [=](const SeasonEntry& entry) {
        return static_cast<std::size_t>(mostFirst ? high - entry.value : entry.value - low);
    };
    // starts[b] becomes the place of bucket b's first entry, then of its next one.
    std::vector<std::size_t> starts(static_cast<std::size_t>(spread) + 1, 0);
    for (const auto& entry : entries) {
        ++starts[bucket(entry) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<SeasonEntry> sorted(entries.size());
    for (const auto& entry : entries) {
        sorted[starts[bucket(entry)]++] = entry;
    }
    return sorted;
}

}  // namespace

SeasonRanking RankSeason(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                         SortBasis requested)
{
    SeasonRanking ranking;
    ranking.basis = SeasonBasis(competition, requested);
    ranking.entries = InSumOrder(Listed(players, competition, ranking.basis),
                                 competition == SeasonCompetition::QuotaPoints);
    for (std::size_t i = 0; i < ranking.entries.size(); ++i) {
        ranking.entries[i].position = static_cast<int>(i) + 1;
    }
    return ranking;
}

}  // namespace quorvel
