#pragma once

#include "core/data/player_record.h"

namespace quorvel {

// Which hole scores a ranking works on: the gross strokes or the net strokes after handicap.
enum class ScoreBasis { Gross = 1, Net = 2 };

inline const HoleArray& BasisHoles(const PlayerRecord& player, ScoreBasis basis)
{
    return basis == ScoreBasis::Gross ? player.holeScore : player.netHoleScore;
}

inline bool IsInPlay(const PlayerRecord& player) { return player.inPlay == "Y"; }

// A player ranks in a round when he is in play and has a score.
inline bool IsEligible(const PlayerRecord& player) { return player.grossScore > 0 && IsInPlay(player); }

}  // namespace quorvel
