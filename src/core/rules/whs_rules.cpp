/*
 * Rates rounds and derives the index and course handicap, working in integers and exact fractions
 * so that halves round predictably. AddRound limits the hole scores, turns the adjusted gross into
 * a differential and pushes it onto the history; Recompute averages the lowest stored
 * differentials, so it has to run after AddRound. Both work on the same player record, and the
 * index still in it during AddRound is the one the round was played with. A low index kept in the
 * record's reserved bytes limits how far the index can rise once 20 differentials are stored.
 */
#include "core/rules/whs_rules.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/data/byte_layout.h"
#include "core/rules/handicap_rules.h"
#include "core/rules/net_hole_score.h"

namespace quorvel {

namespace {

constexpr std::size_t kLowIndexOffset = 1308;
constexpr std::size_t kLowIndexDateOffset = 1336;
constexpr std::size_t kHistoryDateWidth = 8;
// The low index lies in the reserved bytes the record keeps.
static_assert(decltype(PlayerRecord::raw)::Holds(kLowIndexOffset, sizeof(float)) &&
              decltype(PlayerRecord::raw)::Holds(kLowIndexDateOffset, kHistoryDateWidth));
// With fewer usable differentials than this, the index is neither capped nor recorded as a low
// index.
constexpr int kCapScores = 20;
constexpr int kLowIndexDays = 365;
constexpr long kHalfTenths = 5;  // half a stroke of PCC, in tenths

// C++ division cuts toward zero, so a negative quotient with a remainder is lowered by one: -7 / 2
// gives -3 and becomes -4. Needs den > 0.
long FloorDivision(long num, long den)
{
    const long quotient = num / den;
    return (num % den != 0 && num < 0) ? quotient - 1 : quotient;
}

int ParOf(const CourseRecord& course, std::size_t first, std::size_t count)
{
    int par = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        par += course.par[i];
    }
    return par;
}

// The order in which the holes first..first+count-1 receive strokes, 1 = first. A nine ranked 1..9
// within itself takes the odd places of 18 on the front and the even ones on the back.
std::vector<int> StrokeOrder(const CourseRecord& course, std::size_t first, std::size_t count)
{
    std::vector<int> keys(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t hole = first + k;
        const int rank = course.hcpRank[hole];
        // An unranked hole gets the key 19, which sorts it behind the ranks 1 to 18.
        int key = rank > 0 ? rank : kHoles + 1;
        // Rank 3 on both nines becomes 5 on the front and 6 on the back. A nine taken by itself
        // keeps its ranks, as only their order matters.
        if (count == kHoles && rank > 0 &&
            NumberingOfNine(course, static_cast<int>(hole)) == RankNumbering::WithinNine) {
            key = hole < 9 ? 2 * rank - 1 : 2 * rank;
        }
        keys[k] = key;
    }
    std::vector<std::size_t> byKey(count);
    for (std::size_t k = 0; k < count; ++k) {
        byKey[k] = k;
    }
    // Equal keys leave the earlier hole first. The places then run from 1 to count without gaps,
    // even where ranks are missing or repeated, which WhsStrokesOnHole relies on.
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> order(count);
    for (std::size_t place = 0; place < count; ++place) {
        order[byKey[place]] = static_cast<int>(place) + 1;
    }
    return order;
}

// Strokes above net double bogey on the holes first..first+count-1 of the current round.
int StrokesAboveMaximum(const PlayerRecord& player, const CourseRecord& course, std::size_t first,
                        std::size_t count, int courseHandicap, bool hasIndex)
{
    const auto order = StrokeOrder(course, first, count);
    int excess = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t hole = first + k;
        const int score = player.holeScore[hole];
        // A hole without a score or a par adds nothing, so a round typed only as a total keeps its
        // gross score.
        if (score <= 0 || course.par[hole] <= 0) {
            continue;
        }
        const int strokes = WhsStrokesOnHole(order[k], courseHandicap, static_cast<int>(count));
        // With an index, par 4 and one stroke, the maximum is 4 + 2 + 1 = 7: a 9 adds 2, while a 5
        // adds 0 and does not offset another hole.
        excess += std::max(score - MaximumHoleScore(course.par[hole], strokes, hasIndex), 0);
    }
    return excess;
}

// Counts by the score alone, so a game whose differential is not finite counts here although
// WhsGames leaves it out.
int ScoredGames(const PlayerRecord& player)
{
    return static_cast<int>(std::count_if(player.histScore.begin(), player.histScore.end(),
                                          [](std::int16_t score) { return score > 0; }));
}

// The slots whose games enter the index. A differential that is not finite is skipped, since it
// has no value in tenths to sort or add.
std::vector<int> WhsGames(const PlayerRecord& player)
{
    std::vector<int> slots;
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (player.histScore[i] > 0 && std::isfinite(player.histDiff[i])) {
            slots.push_back(slot);
        }
    }
    return slots;
}

float FromTenths(long tenths)
{
    return static_cast<float>(static_cast<double>(tenths) / 10.0);
}

// The nine a nine-hole round is played on: the setting's only nine, else the nine that was scored.
std::optional<NineIndex> NineOfRound(const PlayerRecord& player, const CourseRecord& course, int holes)
{
    if (const auto nine = NineOfSetting(course)) {
        return nine;
    }
    // A count of 9 does not prove that one nine was played: HoleCount also gives it when only hole
    // 9 or only hole 18 lacks a score. The scores below decide.
    if (holes == kHoles) {
        return std::nullopt;
    }
    const bool front = std::any_of(player.holeScore.begin(), player.holeScore.begin() + 9,
                                   [](std::int16_t score) { return score > 0; });
    const bool back = std::any_of(player.holeScore.begin() + 9, player.holeScore.end(),
                                  [](std::int16_t score) { return score > 0; });
    if (front == back) {
        return std::nullopt;  // only a total: an 18-hole score on an 18-hole setting
    }
    return front ? kFrontNine : kBackNine;
}

// Holds no state of its own, so one shared instance serves any number of players; results go into
// the record passed in or back to the caller.
class WhsRules final : public HandicapRuleSet {
public:
    void AddRound(PlayerRecord& player, HistoryGame game, const RoundToRate& round) const override
    {
        const CourseRecord& course = round.course;
        const int pcc = std::clamp(round.pcc, kLowestPcc, kHighestPcc);
        // Has to be read before PushGame: the new game may be the third one stored, and HasIndex
        // would then be true for a player who went round without an index.
        const bool hasIndex = HasIndex(player);
        const float index = player.handicapIndex;
        const int gross = static_cast<int>(RoundHalfEven(player.grossScore));
        TenthsFraction differential;
        int adjusted = gross;
        if (const auto nine = NineOfRound(player, course, round.holes)) {
            const auto first = static_cast<std::size_t>(*nine) * 9;
            const int par = ParOf(course, first, 9);
            const int courseHandicap =
                WhsNineHoleCourseHandicap(index, course.rating[*nine], course.slope[*nine], par);
            adjusted -= StrokesAboveMaximum(player, course, first, 9, courseHandicap, hasIndex);
            if (course.slope[*nine] <= 0) {
                return;  // a nine without rating and slope cannot be rated
            }
            differential =
                WhsNineHoleDifferential(adjusted, course.rating[*nine], course.slope[*nine], pcc, index);
        } else {
            const int courseHandicap = WhsCourseHandicap(index, course.rating[kTotal], course.slope[kTotal],
                                                         ParOf(course, 0, kHoles));
            adjusted -= StrokesAboveMaximum(player, course, 0, kHoles, courseHandicap, hasIndex);
            // As with a nine, the round is left out of the history when there is no slope to
            // divide by; no game is pushed.
            if (course.slope[kTotal] <= 0) {
                return;
            }
            differential = WhsDifferential(adjusted, course.rating[kTotal], course.slope[kTotal], pcc);
        }
        game.score = ToInt16(adjusted);
        game.differential = FromTenths(differential.Rounded());
        PushGame(player, game);
        // The reduction is judged on the exact fraction, not on the rounded value just stored. As
        // PushGame comes first, the new game is lowered too. With an index of 15.0 and a
        // differential of 7.5, each usable differential drops by 1.0.
        if (const int reduction = hasIndex ? ExceptionalScoreReductionTenths(differential, index) : 0) {
            for (const int slot : WhsGames(player)) {
                auto& stored = player.histDiff[static_cast<std::size_t>(slot)];
                stored = FromTenths(Tenths(stored) - reduction);
            }
        }
    }

    void Recompute(PlayerRecord& player, const CourseRecord& course, int /*holes*/,
                   std::optional<CalendarDate> roundDay) const override
    {
        std::vector<long> differentials;
        for (const int slot : WhsGames(player)) {
            differentials.push_back(Tenths(player.histDiff[static_cast<std::size_t>(slot)]));
        }
        // With fewer than three usable games there is no calculated index: the one in the record
        // stays, and only the course handicap is worked out again.
        if (auto index = WhsIndexTenths(differentials)) {
            const bool capped = static_cast<int>(differentials.size()) >= kCapScores;
            const auto low = LowIndexOf(player);
            // An unreadable date counts as 366 days old and so as expired. Without a round day
            // there is nothing to measure the age from, and a stored low index stands.
            const bool lowStands =
                low &&
                (!roundDay || DaysSince(low->date, *roundDay).value_or(kLowIndexDays + 1) <= kLowIndexDays);
            if (capped && lowStands) {
                *index = CappedIndexTenths(*index, Tenths(low->index));
            }
            *index = std::min(*index, Tenths(kMaxWhsIndex));
            player.handicapIndex = FromTenths(*index);
            // A low index is written only with a round to date it, either to replace a missing or
            // expired one or to go lower. low is read only when lowStands is true, which implies
            // that it holds a value.
            if (capped && roundDay && (!lowStands || *index < Tenths(low->index))) {
                SetLowIndex(player, {player.handicapIndex, FormatHistoryDate(*roundDay)});
            }
        }
        player.courseHandicap = ToInt16(WhsCourseHandicapOn(player.handicapIndex, course));
    }

    // Rates the score without a PCC; for a nine, the expected part uses the index now in the
    // record. A slope of 0 or less gives 0.0.
    float CorrectedDifferential(const PlayerRecord& player, int score,
                                const CourseRecord& course) const override
    {
        if (const auto nine = NineOfSetting(course)) {
            return FromTenths(WhsNineHoleDifferential(score, course.rating[*nine], course.slope[*nine], 0,
                                                      player.handicapIndex)
                                  .Rounded());
        }
        return FromTenths(WhsDifferential(score, course.rating[kTotal], course.slope[kTotal], 0).Rounded());
    }

    std::int16_t TypedIndexCourseHandicap(float index, const CourseRecord& course) const override
    {
        return ToInt16(WhsCourseHandicapOn(index, course));
    }

    void ApplyCourseHandicap(PlayerRecord& player, int courseHandicap) const override
    {
        player.courseHandicap = ToInt16(courseHandicap);
    }

    // Takes its count from the same table as WhsIndexTenths, so it asks for as many slots as the
    // index averages.
    std::vector<int> CountingSlots(const PlayerRecord& player) const override
    {
        const auto games = WhsGames(player);
        return LowestOf(player, games, WhsDifferentialsUsed(static_cast<int>(games.size())).count);
    }

    // Worked out from the games, so a folder that came from other rules shows the WHS figures at once.
    PlayerStanding StandingOf(const PlayerRecord& player, const CourseRecord& course) const override
    {
        // Recompute writes to the record it is given, hence the copy. No round day is passed, so a
        // stored low index caps the result whatever its age.
        PlayerRecord copy = player;
        Recompute(copy, course, kHoles, std::nullopt);
        return {copy.handicapIndex, copy.courseHandicap};
    }

    // Plus handicaps are held as negative numbers, which is why the range starts below zero.
    IndexRange TypedIndexRange() const override { return {-10.0F, kMaxWhsIndex}; }
};

}  // namespace

const HandicapRuleSet& WhsRuleSet()
{
    static const WhsRules rules;
    return rules;
}

// Clamps as AddRound does, so the text shows the adjustment a round is rated with. The minus sign
// comes from the number itself: 2 gives "PCC +2", -1 gives "PCC -1".
std::string DayPccText(const SettingsRecord& settings)
{
    if (settings.usgaRules != HandicapRules::Whs || settings.pcc == 0) {
        return {};
    }
    const int pcc = std::clamp(static_cast<int>(settings.pcc), kLowestPcc, kHighestPcc);
    return (pcc > 0 ? "PCC +" : "PCC ") + std::to_string(pcc);
}

// Floors num / den + 1/2, written over the common denominator 2 * den. For -31 / 2 that is -60 / 4
// = -15, so -15.5 goes up to -15.
long RoundHalfUpDivision(long num, long den)
{
    return FloorDivision(2 * num + den, 2 * den);
}

// Index and rating are in tenths, so the whole sum lies over 10 x 113 = 1130 and is rounded once.
// Index 12.3, slope 125, rating 71.4 and par 72 give 15375 - 678 = 14697, which makes 13.
int WhsCourseHandicap(float index, float rating, int slope, int par)
{
    const long num = Tenths(index) * slope + 113L * (Tenths(rating) - 10L * par);
    return static_cast<int>(RoundHalfUpDivision(num, 1130));
}

int WhsNineHoleCourseHandicap(float index, float rating, int slope, int par)
{
    // Rounded to a tenth before the slope is applied, not just at the end: 12.3 halves to 6.2, and
    // -12.3 to -6.1.
    const long halfIndex = RoundHalfUpDivision(Tenths(index), 2);
    const long num = halfIndex * slope + 113L * (Tenths(rating) - 10L * par);
    return static_cast<int>(RoundHalfUpDivision(num, 1130));
}

std::optional<NineIndex> NineOfSetting(const CourseRecord& course)
{
    const bool front = course.slope[kFrontNine] > 0;
    const bool back = course.slope[kBackNine] > 0;
    if (front == back) {
        return std::nullopt;
    }
    return front ? kFrontNine : kBackNine;
}

int WhsCourseHandicapOn(float index, const CourseRecord& course)
{
    if (const auto nine = NineOfSetting(course)) {
        return WhsNineHoleCourseHandicap(index, course.rating[*nine], course.slope[*nine],
                                         ParOf(course, static_cast<std::size_t>(*nine) * 9, 9));
    }
    return WhsCourseHandicap(index, course.rating[kTotal], course.slope[kTotal], ParOf(course, 0, kHoles));
}

int WhsStrokesOnHole(int strokeIndex, int courseHandicap, int holes)
{
    if (holes <= 0) {
        return 0;
    }
    // A handicap of 20 on 18 holes gives one stroke everywhere and a second on stroke indexes 1
    // and 2.
    if (courseHandicap >= 0) {
        return courseHandicap / holes + (strokeIndex <= courseHandicap % holes ? 1 : 0);
    }
    // Turned positive first, because the remainder of a negative number is not positive in C++. A
    // handicap of -3 on 18 holes gives -1 on stroke indexes 16 to 18.
    const int given = -courseHandicap;
    return -(given / holes + (strokeIndex > holes - given % holes ? 1 : 0));
}

int MaximumHoleScore(int par, int strokes, bool hasIndex)
{
    return hasIndex ? par + 2 + strokes : par + 5;
}

// An index of 0.0 stands for none until three scored games are stored; from then on it is taken as
// a real index.
bool HasIndex(const PlayerRecord& player)
{
    return player.handicapIndex != 0.0F || ScoredGames(player) >= 3;
}

// Gross 85, rating 71.4, slope 125 and PCC 0 give 113 x 136 / 125 = 122.9 tenths, rounded to 12.3.
// The fraction is returned unrounded because the exceptional score check needs the exact value.
TenthsFraction WhsDifferential(int adjustedGross, float rating, int slope, int pcc)
{
    if (slope <= 0) {
        return {};
    }
    return {113L * (10L * adjustedGross - Tenths(rating) - 10L * pcc), slope};
}

long ExpectedNineHoleDifferentialThousandths(float index)
{
    // One tenth of index is worth 52 thousandths: an index of 12.0 gives 52 x 120 + 1200 = 7440,
    // or 7.44.
    return 52 * Tenths(index) + 1200;
}

TenthsFraction WhsNineHoleDifferential(int adjustedGross, float rating, int slope, int pcc, float index)
{
    if (slope <= 0) {
        return {};
    }
    // nine-hole part in tenths: 113 x (...) / slope; expected part in tenths: thousandths / 100
    const long nine = 113L * (10L * adjustedGross - Tenths(rating) - kHalfTenths * pcc);
    // Both parts are put over 100 x slope so that the sum is rounded only once. Score 42, rating
    // 35.7, slope 125, PCC 0 and index 12.0 give 56.95 + 74.4 = 131.35 tenths, or 13.1.
    return {100 * nine + slope * ExpectedNineHoleDifferentialThousandths(index), 100L * slope};
}

DifferentialsForIndex WhsDifferentialsUsed(int n)
{
    // scores: 3, 4, 5, 6, 7-8, 9-11, 12-14, 15-16, 17-18, 19, 20
    struct Row {
        int fewest;
        DifferentialsForIndex used;
    };
    constexpr std::array<Row, 11> kRows{{{20, {8, 0}},
                                         {19, {7, 0}},
                                         {17, {6, 0}},
                                         {15, {5, 0}},
                                         {12, {4, 0}},
                                         {9, {3, 0}},
                                         {7, {2, 0}},
                                         {6, {2, -10}},
                                         {5, {1, 0}},
                                         {4, {1, -10}},
                                         {3, {1, -20}}}};
    // The first row reached wins, so the rows must run from most games to fewest. Eight games stop
    // at the row for 7 and use two; below three the count stays 0, which means no index.
    for (const auto& row : kRows) {
        if (n >= row.fewest) {
            return row.used;
        }
    }
    return {};
}

std::optional<long> WhsIndexTenths(const std::vector<long>& differentialTenths)
{
    const auto used = WhsDifferentialsUsed(static_cast<int>(differentialTenths.size()));
    // Also keeps the division below from dividing by zero.
    if (used.count == 0) {
        return std::nullopt;
    }
    auto sorted = differentialTenths;
    std::sort(sorted.begin(), sorted.end());
    long sum = 0;
    for (int i = 0; i < used.count; ++i) {
        sum += sorted[static_cast<std::size_t>(i)];
    }
    // The adjustment comes after the rounding. Six games with lowest differentials 10.1 and 10.4
    // average 102.5 tenths, rounded to 103; less 10 that makes 9.3.
    return RoundHalfUpDivision(sum, used.count) + used.adjustmentTenths;
}

long CappedIndexTenths(long calculated, long lowIndex)
{
    const long increase = calculated - lowIndex;
    if (increase <= 30) {
        return calculated;
    }
    // the part of the increase above 3.0 counts half: calculated - (increase - 3.0) / 2
    const long soft = RoundHalfUpDivision(2 * calculated - (increase - 30), 2);
    // With a low index of 10.0, a calculated 15.0 becomes 14.0. A calculated 20.0 would become
    // 16.5 and is held at 15.0, the low index plus 5.0.
    return std::min(soft, lowIndex + 50);
}

int ExceptionalScoreReductionTenths(const TenthsFraction& differential, float indexWhenPlayed)
{
    // index - differential, scaled by the fraction's denominator
    const long below = Tenths(indexWhenPlayed) * differential.den - differential.num;
    if (below >= 100 * differential.den) {
        return 20;
    }
    if (below >= 70 * differential.den) {
        return 10;
    }
    return 0;
}

// The date alone tells whether a low index exists, since 0.0 is a possible index.
std::optional<LowIndex> LowIndexOf(const PlayerRecord& player)
{
    const std::string date = layout::ReadText(player.raw.At(kLowIndexDateOffset), kHistoryDateWidth);
    if (date.empty()) {
        return std::nullopt;
    }
    return LowIndex{layout::ReadScalar<float>(player.raw.At(kLowIndexOffset)), date};
}

void SetLowIndex(PlayerRecord& player, const LowIndex& low)
{
    layout::WriteScalar<float>(player.raw.At(kLowIndexOffset), low.index);
    layout::WriteText(player.raw.At(kLowIndexDateOffset), kHistoryDateWidth, low.date);
}

std::optional<int> DaysSince(const std::string& historyDate, const CalendarDate& day)
{
    int month = 0;
    int dayOfMonth = 0;
    int year = 0;
    if (historyDate.size() != kHistoryDateWidth ||
        std::sscanf(historyDate.c_str(), "%2d-%2d-%2d", &month, &dayOfMonth, &year) != 3) {
        return std::nullopt;
    }
    using namespace std::chrono;
    // The two-digit year is counted from 2000, so 24 means 2024.
    const year_month_day from{std::chrono::year{2000 + year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
    const year_month_day to{std::chrono::year{day.year}, std::chrono::month{static_cast<unsigned>(day.month)},
                            std::chrono::day{static_cast<unsigned>(day.day)}};
    // The scan checks only the shape of the text: 02-30-24 passes it and is turned away here,
    // before the day count needs a real date.
    if (!from.ok() || !to.ok()) {
        return std::nullopt;
    }
    // Negative when the day lies before the history date; Recompute then still finds the low index
    // within its 365 days.
    return static_cast<int>((sys_days{to} - sys_days{from}).count());
}

}  // namespace quorvel
