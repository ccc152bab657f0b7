/*
 * Does the arithmetic of the USGA and RCGA rules, from hole scores to course handicap. A round's
 * gross total loses the strokes above the per-hole limit and becomes a differential. The lowest of
 * the stored differentials are summed in whole tenths and give the index, which the slope turns
 * into a course handicap. That picks the per-hole limit code for later rounds, so the functions
 * share the player record as their state.
 */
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

// USGA codes 7 to 10 are a hole's maximum strokes, while the USGA code 2 and the RCGA codes are
// strokes over par; ExcessStrokes tells them apart by course handicap. The USGA rows leave gaps
// below 1 and above 49 (24 for nine holes).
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

// The position is the number of counting games: 12 games use 4 differentials, 20 use 10.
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
    // Score 85, rating 71.2 and slope 125 give 13.8 x 113 / 125 x 10 = 124.75, rounded to 125
    // tenths: 12.5.
    const double tenths = (adjustedScore - static_cast<double>(rating)) * 113.0 / slope * 10.0;
    return static_cast<float>(static_cast<double>(RoundHalfEven(tenths)) / 10.0);
}

int DifferentialsUsed(int n)
{
    return kDifferentialsUsed[static_cast<std::size_t>(std::clamp(n, 0, kHistoryGames))];
}

long Tenths(float differential)
{
    // A damaged record can hold any Single; keep sums of twenty of them within a long.
    constexpr double kLimit = 1.0e9;
    // Rounded, not truncated: 8.7 in single precision lies just below 8.7 and would otherwise
    // become 86 tenths.
    return std::lround(std::clamp(static_cast<double>(differential) * 10.0, -kLimit, kLimit));
}

std::vector<int> CountingGames(const PlayerRecord& player)
{
    std::vector<int> slots;
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // The finite check also keeps NaN out of the sort in LowestOf, whose comparison needs a
        // consistent order.
        if (player.histDiff[i] != 0.0F && player.histScore[i] != 0 && std::isfinite(player.histDiff[i])) {
            slots.push_back(slot);
        }
    }
    return slots;
}

std::vector<int> LowestOf(const PlayerRecord& player, std::vector<int> slots, int count)
{
    // The stable sort keeps equal differentials in slot order, so the newer game survives the cut
    // below.
    std::stable_sort(slots.begin(), slots.end(), [&player](int a, int b) {
        return player.histDiff[static_cast<std::size_t>(a)] < player.histDiff[static_cast<std::size_t>(b)];
    });
    // A negative count is raised to 0 first, as the cast would turn it into a huge size.
    slots.resize(std::min(slots.size(), static_cast<std::size_t>(std::max(count, 0))));
    std::sort(slots.begin(), slots.end());
    return slots;
}

LowestDifferentials LowestDifferentialsOf(const PlayerRecord& player)
{
    const auto counting = CountingGames(player);
    LowestDifferentials lowest;
    for (const int slot : LowestOf(player, counting, DifferentialsUsed(static_cast<int>(counting.size())))) {
        lowest.sumTenths += Tenths(player.histDiff[static_cast<std::size_t>(slot)]);
        ++lowest.count;
    }
    return lowest;
}

float IndexFromLowest(const LowestDifferentials& lowest)
{
    if (lowest.count == 0) {
        return 0.0F;
    }
    // mean x 0.96 in tenths = sum x 96 / (count x 100); integer division drops the digits toward zero
    const long tenths = lowest.sumTenths * 96 / (static_cast<long>(lowest.count) * 100);
    // Ten differentials summing to 1257 tenths give 120672 / 1000 = 120 tenths, an index of 12.0.
    const auto index = static_cast<float>(static_cast<double>(tenths) / 10.0);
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
    // At slope 113 an index of 14.5 would round to the even 14; as 14.501 it gives 15.
    if (oneDecimal.size() >= 2 && oneDecimal.compare(oneDecimal.size() - 2, 2, ".5") == 0) {
        x += 0.001;
    }
    const double value = std::clamp(x * (slope / 113.0), -1.0e6, 1.0e6);
    return ToInt16(RoundHalfEven(value));
}

void ApplyEscLimit(PlayerRecord& player, int courseHandicap, HandicapRules rules)
{
    player.courseHandicap = ToInt16(std::max(courseHandicap, kLowestCourseHandicap));
    if (const auto code = EscLimitFor(rules, 18, player.courseHandicap)) {
        player.escLimit = *code;
    }
}

int ExcessStrokes(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount)
{
    const int threshold = holeCount == 18 ? 9 : 4;
    // Matches the table: above 9 (4 for nine holes) the USGA code is a stroke count. With code 7 a
    // score of 9 is 2 over; with code 2 on a par 4, an 8 is 2 over.
    const bool absoluteLimit = rules == HandicapRules::Usga && player.courseHandicap > threshold;
    int excess = 0;
    for (std::size_t i = 0; i < player.holeScore.size(); ++i) {
        const int score = player.holeScore[i];
        if (score <= 0) {
            continue;
        }
        int over = 0;
        if (absoluteLimit) {
            over = score - player.escLimit;
        } else if (course.par[i] > 0) {
            over = score - (course.par[i] + player.escLimit);
        }
        // A hole under its limit adds 0, so it can't offset another hole's excess.
        excess += std::max(over, 0);
    }
    return excess;
}

int AdjustedScore(const PlayerRecord& player, const CourseRecord& course, HandicapRules rules, int holeCount)
{
    // The gross total may carry a count-back fraction, which the rounding removes: 84.87 counts as
    // 85.
    return static_cast<int>(RoundHalfEven(player.grossScore)) -
           ExcessStrokes(player, course, rules, holeCount);
}

}  // namespace quorvel
