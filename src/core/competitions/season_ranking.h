#pragma once

#include <vector>

#include "core/common/rounding.h"
#include "core/competitions/hole_scores.h"
#include "core/data/player_record.h"

namespace quorvel {

// The competitions whose season sums the multiple-round report ranks.
enum class SeasonCompetition { Standard, Callaway, QuotaPoints, HiddenHole };

struct SeasonEntry {
    int position = 0;  // 1, 2, 3, ... with no shared places
    int player = 0;    // 1-based record number
    int value = 0;     // the season sum ranked on
    int other = 0;     // the figure beside it (the other basis for Standard, the same sum for Quota Points)
};

struct SeasonRanking {
    SortBasis basis = SortBasis::Gross;  // the basis used; Callaway and Hidden Hole are always net
    std::vector<SeasonEntry> entries;
};

// Callaway and Hidden Hole rank by net whatever is asked.
SortBasis SeasonBasis(SeasonCompetition competition, SortBasis requested);

// The season sum a player is ranked on (Standard sums rounded to whole strokes).
int SeasonValue(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis);

// The figure of one stored round (slot 0..25) for the basis.
int SeasonRoundFigure(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis, int slot);

// A stored round's figure as a whole number: Standard's totals rounded, halves to even.
inline int WholeFigure(double figure)
{
    return static_cast<int>(RoundHalfEven(figure));
}
inline int WholeFigure(std::int16_t figure)
{
    return figure;
}

// Calls use(figures) with the array of stored round figures of the competition and basis, the one
// SeasonRoundFigure reads a slot of (Standard's totals in doubles, the others' in whole numbers), and
// returns what it returns: a line of all the rounds looks its array up once, not once per round.
template <class Use>
decltype(auto) WithSeasonFigures(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis,
                                 Use&& use)
{
    const bool gross = basis == SortBasis::Gross;
    switch (competition) {
        case SeasonCompetition::Callaway:
            return use(player.seasonCallaway);
        case SeasonCompetition::QuotaPoints:
            return use(gross ? player.seasonQuotaGross : player.seasonQuotaNet);
        case SeasonCompetition::HiddenHole:
            return use(player.seasonHidden);
        case SeasonCompetition::Standard:
            break;
    }
    return use(gross ? player.seasonGross : player.seasonNet);
}

// Every player, in play or not, ranked on his season sum: most points first for Quota Points, lowest
// first otherwise, equal sums in record order; players whose sum is 0 or less are left out and use up
// no position.
SeasonRanking RankSeason(const PlayerRecords& players, SeasonCompetition competition, SortBasis requested);

}  // namespace quorvel
