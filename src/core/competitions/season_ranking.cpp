#include "core/competitions/season_ranking.h"

#include <algorithm>

#include "core/common/rounding.h"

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

}  // namespace

SeasonRanking RankSeason(const std::vector<PlayerRecord>& players, SeasonCompetition competition,
                         SortBasis requested)
{
    SeasonRanking ranking;
    ranking.basis = SeasonBasis(competition, requested);
    std::vector<SeasonEntry> all;
    all.reserve(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        all.push_back({0, static_cast<int>(i) + 1, SeasonValue(players[i], competition, ranking.basis),
                       OtherFigure(players[i], competition, ranking.basis)});
    }
    // Stable, so equal sums keep record order (the neighbour-exchange order).
    if (competition == SeasonCompetition::QuotaPoints) {
        std::stable_sort(all.begin(), all.end(),
                         [](const SeasonEntry& a, const SeasonEntry& b) { return a.value > b.value; });
    } else {
        std::stable_sort(all.begin(), all.end(),
                         [](const SeasonEntry& a, const SeasonEntry& b) { return a.value < b.value; });
    }
    for (auto& entry : all) {
        if (entry.value > 0) {
            entry.position = static_cast<int>(ranking.entries.size()) + 1;
            ranking.entries.push_back(entry);
        }
    }
    return ranking;
}

}  // namespace quorvel
