#include "core/competitions/callaway.h"

#include <algorithm>

#include "core/common/rounding.h"
#include "core/competitions/field_scoring.h"

namespace quorvel {
namespace {

// Puts a[1..Count] in ascending order. Each score goes straight to its place: the number of scores
// below it, where equal scores count the earlier hole as the lower (the hole number in the low bits of
// a key makes every key distinct). That is Count x Count comparisons, but none of them steers the
// program and the compiler does them several holes at a time; a sort of a round's few holes instead
// takes a wrong turn at almost every step, and Callaway scores every player of the field.
template <std::size_t Count>
void SortFirstHoles(std::array<int, kHoles + 1>& a)
{
    // A hole score is a 16-bit number: with five bits for the hole below it the key fits an int.
    constexpr int kHoleBits = 5;
    std::array<int, Count> keys;
    for (std::size_t i = 0; i < Count; ++i) {
        keys[i] = a[i + 1] * (1 << kHoleBits) + static_cast<int>(i);
    }
    std::array<int, Count> places{};
    for (const int key : keys) {
        for (std::size_t i = 0; i < Count; ++i) {
            places[i] += key < keys[i] ? 1 : 0;
        }
    }
    for (std::size_t i = 0; i < Count; ++i) {
        a[static_cast<std::size_t>(places[i]) + 1] = keys[i] >> kHoleBits;
    }
}

// The worst-hole amount of `quarters` quarter holes: whole holes from the worst down (a[16], a[15],
// ...), then the remaining quarters of the next one. `sorted` is 1-based: sorted[16] is a[16].
double WorstHoles(const std::array<int, kHoles + 1>& sorted, int quarters)
{
    double amount = 0;
    int position = 16;
    for (; quarters >= 4; quarters -= 4, --position) {
        amount += sorted[static_cast<std::size_t>(position)];
    }
    return amount + quarters / 4.0 * sorted[static_cast<std::size_t>(position)];
}

// The deduction of an 18-hole round. The gross scores of 73 to 75 deduct W - 2, W - 1 and W (W half the
// worst hole, a half upwards), as the Callaway table is published; 146 to 150 take seven holes with the
// band adjustment, above 150 seven holes alone.
double EighteenHoleDeduction(int gross, const std::array<int, kHoles + 1>& a)
{
    if (gross <= 72) {
        return 0;
    }
    if (gross <= 75) {
        const long w = RoundUpHalf(a[16] / 2.0);
        return static_cast<double>(w + (gross - 75));
    }
    if (gross > 150) {
        return WorstHoles(a, 28);
    }
    const int band = (gross - 76) / 5 + 1;  // 1 .. 15
    const int adjustment = (gross - 76) % 5 - 2;
    const int quarters = band <= 14 ? 2 * (band + 1) : 28;
    return adjustment + WorstHoles(a, quarters);
}

// The deduction of a 9-hole round: bands of three from 36; 78 to 80 take three and a half holes with the
// band adjustment, above 80 three and a half holes alone.
double NineHoleDeduction(int gross, const std::array<int, kHoles + 1>& a)
{
    if (gross < 36) {
        return 0;
    }
    if (gross > 80) {
        return WorstHoles(a, 14);
    }
    const int band = (gross - 36) / 3 + 1;  // 1 .. 15
    const int adjustment = (gross - 36) % 3 - 1;
    return adjustment + WorstHoles(a, std::min(band, 14));
}

}  // namespace

CallawayScore ScoreCallaway(const HoleArray& holes, const HoleArray& par)
{
    CallawayScore score;
    score.eighteenHoles = holes[8] > 0 && holes[17] > 0;
    std::array<int, kHoles + 1> a{};  // a[1..18]
    for (int h = 0; h < kHoles; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // A hole without a par is not capped.
        const int cap = par[i] > 0 ? 2 * par[i] : holes[i];
        const int adjusted = std::min<int>(holes[i], cap);
        score.doubleParReduction += holes[i] - adjusted;
        a[i + 1] = adjusted;
        score.adjustedGross += adjusted;
    }
    // Holes 17 and 18 of a full round are never deducted; a nine-hole round sorts 17 entries.
    if (score.eighteenHoles) {
        SortFirstHoles<16>(a);
    } else {
        SortFirstHoles<17>(a);
    }

    double d = score.eighteenHoles ? EighteenHoleDeduction(score.adjustedGross, a)
                                   : NineHoleDeduction(score.adjustedGross, a);
    d = std::min(d, score.eighteenHoles ? 50.0 : 25.0);
    score.deduction = d;
    score.roundedDeduction = static_cast<int>(RoundUpHalf(d));
    score.net = (score.adjustedGross - score.roundedDeduction) + 0.002 * d;
    return score;
}

Ranking ScoreCallawayRounds(PlayerRecords& players, const CourseRecord& course)
{
    return ScoreField(players, [&course](PlayerRecord& player) -> std::optional<double> {
        player.callawayDeduction = 0;
        player.callawayNet = 0;
        player.doubleParReduction = 0;
        if (!IsEligible(player)) {
            return std::nullopt;
        }
        const CallawayScore score = ScoreCallaway(player.holeScore, course.par);
        player.callawayDeduction = static_cast<std::int16_t>(score.roundedDeduction);
        player.callawayNet = score.net;
        player.doubleParReduction = static_cast<std::int16_t>(score.doubleParReduction);
        return score.net;
    });
}

Ranking ComputeCallaway(PlayerRecords& players, const CourseRecord& course)
{
    Ranking ranking = ScoreCallawayRounds(players, course);
    SortAscending(ranking);
    return ranking;
}

}  // namespace quorvel
