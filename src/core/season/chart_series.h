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
    std::array<bool, kChartPoints> played{};  // whether the point stands for a game (a stored score)
    int games = 0;                            // the points that stand for games
    double mean = 0;                          // over the games; 0 without any
    // The least-squares line through the games' points (x = 1..20): y = intercept + slope * x. Two games
    // at least make a line.
    bool hasLine = false;
    double slope = 0;
    double intercept = 0;

    double LineAt(int point) const { return intercept + slope * point; }
};

// Chart 1 differentials (rounded, halves to even), 2 fairways hit, 3 sand saves, 4 greens in regulation,
// 5 putts. A number outside 1..5 gives chart 1. Only slots with a game (a score above 0) are points: an
// empty slot, or a game corrected to 0, is not plotted and counts in neither the mean nor the line.
ChartSeries BuildChartSeries(const PlayerRecord& player, int chart);

// The spin arrows: up from 5 (or 0, before any spin) goes to 1; down from 1 or 0 goes to 5.
int NextChart(int selector);
int PreviousChart(int selector);

}  // namespace quorvel
