#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/common/date.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/rules/handicap_rule_set.h"

// The World Handicap System, as the Rules of Handicapping (2024) give it. Figures are worked in
// whole tenths and rounded as the rules round: to the nearest, a half upward (12.25 gives 12.3,
// -1.55 gives -1.5).

namespace quorvel {

inline constexpr float kMaxWhsIndex = 54.0F;
inline constexpr int kLowestPcc = -1;
inline constexpr int kHighestPcc = 3;

const HandicapRuleSet& WhsRuleSet();

// num / den (den > 0) to the nearest whole number, a half upward.
long RoundHalfUpDivision(long num, long den);

// Course handicap (Rule 6.1a): index x slope / 113 + (rating - par), to the nearest whole number.
int WhsCourseHandicap(float index, float rating, int slope, int par);

// Nine holes (Rule 6.1b): half the index, to the nearest tenth, on the nine's rating, slope and par.
int WhsNineHoleCourseHandicap(float index, float rating, int slope, int par);

// Which nine a nine-hole course setting rates (only one nine has a slope); none for 18 holes.
std::optional<NineIndex> NineOfSetting(const CourseRecord& course);

// The course handicap on a course setting: over 18 holes, or over the nine of a nine-hole setting.
int WhsCourseHandicapOn(float index, const CourseRecord& course);

// Strokes a course handicap gives on the hole of this stroke index (1..holes): one each round the
// card, the rest from index 1 on; a plus handicap gives strokes back from the last index down.
int WhsStrokesOnHole(int strokeIndex, int courseHandicap, int holes);

// The most a hole counts (Rule 3.1): net double bogey, or par + 5 for a player without an index.
int MaximumHoleScore(int par, int strokes, bool hasIndex);

// A player has an index once three games are stored, or when one was typed on the roster.
bool HasIndex(const PlayerRecord& player);

// A differential in tenths as an exact fraction num / den (den > 0), before it is rounded.
struct TenthsFraction {
    long num = 0;
    long den = 1;
    long Rounded() const { return RoundHalfUpDivision(num, den); }
};

// Score differential of 18 holes (Rule 5.1a): 113 / slope x (adjusted gross - rating - PCC).
TenthsFraction WhsDifferential(int adjustedGross, float rating, int slope, int pcc);

// The expected nine-hole differential of an index, in thousandths: 0.52 x index + 1.2.
long ExpectedNineHoleDifferentialThousandths(float index);

// An 18-hole differential from a nine-hole score (Rule 5.1b): the nine's differential, with half
// the PCC and left unrounded, plus the expected nine-hole differential of the index.
TenthsFraction WhsNineHoleDifferential(int adjustedGross, float rating, int slope, int pcc, float index);

// How many of the lowest differentials make the index, and what is added (Rule 5.2), for n scores.
struct DifferentialsForIndex {
    int count = 0;
    int adjustmentTenths = 0;
};
DifferentialsForIndex WhsDifferentialsUsed(int n);

// The index from differentials in tenths (Rule 5.2), before any cap; none with fewer than three.
std::optional<long> WhsIndexTenths(const std::vector<long>& differentialTenths);

// The index after the soft and hard cap against the low index (Rule 5.8), in tenths.
long CappedIndexTenths(long calculated, long lowIndex);

// The reduction for an exceptional score (Rule 5.9), in tenths: 10 for a differential 7.0 to 9.9
// below the index the player had when he played, 20 for 10.0 or more, else 0.
int ExceptionalScoreReductionTenths(const TenthsFraction& differential, float indexWhenPlayed);

// The low index of the last 365 days and the day it was reached, kept in reserved bytes of the
// player record (the Single at 1308, the text at 1336 as MM-DD-YY); none while the text is blank.
struct LowIndex {
    float index = 0;
    std::string date;  // MM-DD-YY
};
std::optional<LowIndex> LowIndexOf(const PlayerRecord& player);
void SetLowIndex(PlayerRecord& player, const LowIndex& low);

// Days from one MM-DD-YY history date to a later day; none when the text is not such a date.
std::optional<int> DaysSince(const std::string& historyDate, const CalendarDate& day);

}  // namespace quorvel
