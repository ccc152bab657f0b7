#include "core/rules/handicap_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/common/box_text.h"
#include "core/common/rounding.h"

namespace quorvel {

HandicapRules RulesOf(const SettingsRecord& settings)
{
    return settings.usgaRules == "N" ? HandicapRules::Rcga : HandicapRules::Usga;
}

namespace {

struct EscRow {
    HandicapRules rules;
    int holes;
    int lowest;
    int highest;
    std::int16_t code;
};

constexpr int kBelow = std::numeric_limits<int>::min();
constexpr int kAbove = std::numeric_limits<int>::max();

constexpr std::array<EscRow, 20> kEscTable{{
    {HandicapRules::Usga, 18, 40, 49, 10},    {HandicapRules::Usga, 18, 30, 39, 9},
    {HandicapRules::Usga, 18, 20, 29, 8},     {HandicapRules::Usga, 18, 10, 19, 7},
    {HandicapRules::Usga, 18, 1, 9, 2},       {HandicapRules::Usga, 9, 20, 24, 10},
    {HandicapRules::Usga, 9, 15, 19, 9},      {HandicapRules::Usga, 9, 10, 14, 8},
    {HandicapRules::Usga, 9, 5, 9, 7},        {HandicapRules::Usga, 9, 1, 4, 2},
    {HandicapRules::Rcga, 18, 33, kAbove, 4}, {HandicapRules::Rcga, 18, 19, 32, 3},
    {HandicapRules::Rcga, 18, 1, 18, 2},      {HandicapRules::Rcga, 18, 0, 0, 1},
    {HandicapRules::Rcga, 18, kBelow, -1, 0}, {HandicapRules::Rcga, 9, 19, kAbove, 4},
    {HandicapRules::Rcga, 9, 10, 18, 3},      {HandicapRules::Rcga, 9, 1, 9, 2},
    {HandicapRules::Rcga, 9, 0, 0, 1},        {HandicapRules::Rcga, 9, kBelow, -1, 0},
}};

constexpr std::array<int, 21> kDifferentialsUsed{0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3,
                                                 4, 4, 5, 5, 6, 6, 7, 8, 9, 10};

}  // namespace

std::optional<std::int16_t> EscLimitFor(HandicapRules rules, int holes, int courseHandicap)
{
    for (const auto& row : kEscTable) {
        if (row.rules == rules && row.holes == holes && courseHandicap >= row.lowest &&
            courseHandicap <= row.highest) {
            return row.code;
        }
    }
    return std::nullopt;
}

std::int16_t NewPlayerEscLimit(HandicapRules rules)
{
    return rules == HandicapRules::Usga ? 10 : 4;
}

float Differential(int adjustedScore, float rating, int slope)
{
    if (slope == 0) {
        return 0.0F;
    }
    const double tenths = (adjustedScore - static_cast<double>(rating)) * 113.0 / slope * 10.0;
    return static_cast<float>(static_cast<double>(RoundHalfEven(tenths)) / 10.0);
}

int DifferentialsUsed(int n)
{
    return kDifferentialsUsed[static_cast<std::size_t>(std::clamp(n, 0, kHistoryGames))];
}

float BestDifferentialAverage(const PlayerRecord& player)
{
    std::vector<float> counting;
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (player.histDiff[i] != 0.0F && player.histScore[i] != 0 && std::isfinite(player.histDiff[i])) {
            counting.push_back(player.histDiff[i]);
        }
    }
    const int k = DifferentialsUsed(static_cast<int>(counting.size()));
    if (k == 0) {
        return 0.0F;
    }
    std::sort(counting.begin(), counting.end());
    double sum = 0;
    for (int i = 0; i < k; ++i) {
        sum += counting[static_cast<std::size_t>(i)];
    }
    return static_cast<float>(sum * 10.0 / k);
}

float IndexFromAverage(float avg10)
{
    const double units = std::trunc(static_cast<double>(avg10) * 0.96);
    const auto index = static_cast<float>(units / 10.0);
    return std::min(index, kMaxComputedIndex);
}

std::int16_t CourseHandicapFromIndex(float index, int slope)
{
    const double value = std::clamp(static_cast<double>(index) * (slope / 113.0), -1.0e6, 1.0e6);
    return ToInt16(RoundHalfEven(value));
}

std::int16_t TypedIndexCourseHandicap(float index, int slope)
{
    double x = index;
    const std::string oneDecimal = fmt::format("{:.1f}", x);
    if (oneDecimal.size() >= 2 && oneDecimal.compare(oneDecimal.size() - 2, 2, ".5") == 0) {
        x += 0.001;
    }
    const double value = std::clamp(x * (slope / 113.0), -1.0e6, 1.0e6);
    return ToInt16(RoundHalfEven(value));
}

void getesc(PlayerRecord& player, int courseHandicap, HandicapRules rules)
{
    player.courseHandicap = ToInt16(std::max(courseHandicap, kLowestCourseHandicap));
    if (const auto code = EscLimitFor(rules, 18, player.courseHandicap)) {
        player.escLimit = *code;
    }
}

}  // namespace quorvel
