#pragma once

#include <array>
#include <string>

#include "core/data/player_record.h"

namespace quorvel {

// The statistics boxes of the score grid, in their order on the window.
enum StatisticBox { kFairwaysBox = 0, kSandSavesBox = 1, kGreensBox = 2, kPuttsBox = 3 };
inline constexpr int kStatisticBoxes = 4;
inline constexpr std::array<const char*, kStatisticBoxes> kStatisticLabels{"FH", "SS", "GR", "PT"};

// What the score grid of the main window holds: the texts of its boxes and the net score of each hole
// worked out while the hole boxes were edited.
struct EntryValues {
    std::array<std::string, kHoles> holes;  // hole boxes 1..18 (index 0..17)
    std::string total;                      // "TOT"
    std::string net;                        // the "NET" display
    std::array<std::string, kStatisticBoxes> statistics;
    HoleArray netHoleWork{};
};

}  // namespace quorvel
