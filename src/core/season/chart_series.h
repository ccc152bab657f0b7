#pragma once

#include <array>
#include <string>

#include "core/data/player_record.h"

namespace quorvel {

inline constexpr int kChartCount = 5;
inline constexpr int kChartPoints = kHistoryGames;

// One chart of a player's last 20 games: point 1 (index 0) is the newest game.
struct ChartSeries {
    int chart = 1;  // 1..5
    std::string title;
    std::array<int, kChartPoints> values{};
    double mean = 0;
    // The least-squares line through the points (x = 1..20): y = intercept + slope * x.
    double slope = 0;
    double intercept = 0;

    double LineAt(int point) const { return intercept + slope * point; }
};

// Chart 1 differentials (rounded, halves to even), 2 fairways hit, 3 sand saves, 4 greens in regulation,
// 5 putts. A number outside 1..5 gives chart 1.
ChartSeries BuildChartSeries(const PlayerRecord& player, int chart);

// The spin arrows: up from 5 (or 0, before any spin) goes to 1; down from 1 or 0 goes to 5.
int NextChart(int selector);
int PreviousChart(int selector);

}  // namespace quorvel
