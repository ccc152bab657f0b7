#pragma once

#include "core/competitions/report_context.h"
#include "core/data/player_record.h"

namespace quorvel {

// The hole scores a ranking works on: gross strokes, or net strokes after handicap.
inline const HoleArray& BasisHoles(const PlayerRecord& player, SortBasis basis)
{
    return basis == SortBasis::Gross ? player.holeScore : player.netHoleScore;
}

inline bool IsInPlay(const PlayerRecord& player)
{
    return player.InPlay();
}

}  // namespace quorvel
