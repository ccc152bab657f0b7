#pragma once

#include <vector>

#include "core/competitions/ranking.h"
#include "core/competitions/report_context.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

// Points of one hole by its score against par: double bogey, bogey, par, birdie, eagle and double eagle
// earn the six allowances of the settings (an allowance of 0 stands for 0, 1, 2, 3, 4, 5 in that order);
// anything else earns 0.
int QuotaHolePoints(int score, int par, const std::array<std::int16_t, 6>& allowances);

// The points of a round on the given hole scores (holes without a score earn nothing).
int QuotaRoundPoints(const HoleArray& holes, const HoleArray& par,
                     const std::array<std::int16_t, 6>& allowances);

// Clears quotaPointsGross and quotaPointsNet of every record, gives every eligible player the points of
// the basis (gross hole scores into quotaPointsGross, net hole scores into quotaPointsNet) and returns
// one entry per record: the eligible players' in record order, then the empty ones.
Ranking ScoreQuotaRounds(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings,
                         SortBasis basis);

// The same entries ranked: most points first, empty entries last.
Ranking ComputeQuotaPoints(PlayerRecords& players, const CourseRecord& course, const SettingsRecord& settings,
                           SortBasis basis);

// The player's points of the basis.
inline int QuotaPoints(const PlayerRecord& player, SortBasis basis)
{
    return basis == SortBasis::Gross ? player.quotaPointsGross : player.quotaPointsNet;
}

// The points of an entry of the rankings above, as its player's record holds them (a 16-bit number):
// the same as QuotaPoints, without a visit to that far part of the record.
inline int RankedPoints(const RankingEntry& entry)
{
    return static_cast<std::int16_t>(static_cast<int>(entry.value));
}

}  // namespace quorvel
