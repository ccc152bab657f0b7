/*
 * Turns a player's stored games into the points, mean and trend line of one chart, and steps the
 * chart number round in a circle. A single pass over the history fills the points and running
 * sums, from which the mean and line are worked out.
 */
#include "core/season/chart_series.h"

#include "core/common/rounding.h"

namespace quorvel {
namespace {

struct ChartKind {
    const char* title;
    const HistoryInts PlayerRecord::*field;  // null for the differentials
};

// The order is the chart numbering: chart n uses entry n - 1.
constexpr std::array<ChartKind, kChartCount> kCharts = {{
    {" Differentials ", nullptr},
    {" Fairways Hit ", &PlayerRecord::histFairways},
    {" Sand Saves ", &PlayerRecord::histSandSaves},
    {" Greens In Regulation ", &PlayerRecord::histGreens},
    {" Number of Putts ", &PlayerRecord::histPutts},
}};

}  // namespace

ChartSeries BuildChartSeries(const PlayerRecord& player, int chart)
{
    if (chart < 1 || chart > kChartCount) {
        chart = 1;
    }
    const ChartKind& kind = kCharts[static_cast<std::size_t>(chart - 1)];
    ChartSeries series;
    series.chart = chart;
    series.title = kind.title;
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumXY = 0;
    for (std::size_t i = 0; i < kChartPoints; ++i) {
        if (player.histScore[i] <= 0) {
            continue;
        }
        series.played[i] = true;
        ++series.games;
        series.values[i] = kind.field == nullptr ? static_cast<int>(RoundHalfEven(player.histDiff[i]))
                                                 : (player.*kind.field)[i];
        // x comes from the slot, not from a count of games, so empty slots leave gaps: games in
        // slots 1 and 3 lie at x = 1 and 3.
        const double x = static_cast<double>(i + 1);
        const double y = series.values[i];
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    if (series.games == 0) {
        return series;
    }
    const double n = series.games;
    series.mean = sumY / n;
    // With one game, n * sumXX equals sumX * sumX and the slope would divide by zero; two
    // different x values keep the divisor positive.
    if (series.games >= 2) {
        series.hasLine = true;
        series.slope = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
        series.intercept = (sumY - series.slope * sumX) / n;
    }
    return series;
}

int NextChart(int selector)
{
    return selector >= kChartCount || selector < 1 ? 1 : selector + 1;
}

int PreviousChart(int selector)
{
    return selector <= 1 || selector > kChartCount ? kChartCount : selector - 1;
}

}  // namespace quorvel
