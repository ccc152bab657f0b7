#include "core/competitions/season_ranking.h"

#include <cstdint>
#include <limits>

#include "core/common/rounding.h"
#include "core/common/stable_sort_by_key.h"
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
std::vector<SeasonEntry> Listed(const PlayerRecords& players, SeasonCompetition competition, SortBasis basis)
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

}  // namespace

SeasonRanking RankSeason(const PlayerRecords& players, SeasonCompetition competition, SortBasis requested)
{
    SeasonRanking ranking;
    ranking.basis = SeasonBasis(competition, requested);
    ranking.entries = Listed(players, competition, ranking.basis);
    // Stable, so equal sums keep record order (the neighbour-exchange order).
    if (competition == SeasonCompetition::QuotaPoints) {
        StableSortByKeyDescending(ranking.entries, [](const SeasonEntry& entry) {
            return static_cast<std::uint32_t>(entry.value);
        });
    } else {
        // Lowest first: every sum listed is above 0, so the key rises as the sum falls.
        StableSortByKeyDescending(ranking.entries, [](const SeasonEntry& entry) {
            return static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() - entry.value);
        });
    }
    for (std::size_t i = 0; i < ranking.entries.size(); ++i) {
        ranking.entries[i].position = static_cast<int>(i) + 1;
    }
    return ranking;
}

}  // namespace quorvel
