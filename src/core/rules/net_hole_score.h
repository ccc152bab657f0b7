#pragma once

#include <cstdint>

#include "core/common/result.h"
#include "core/data/course_record.h"

namespace quorvel {

inline constexpr const char* kEnterCourseFirstMessage = "Enter Course Hole Pars/Ratings First!";

// How a course numbers its handicap holes: 1..18 over the course, or 1..9 within each nine.
enum class RankNumbering { OverEighteen, WithinNine };

// The numbering of the nine that holds `holeIndex` (0..17): over 18 holes when any rank of that nine is
// above 9.
RankNumbering NumberingOfNine(const CourseRecord& course, int holeIndex);

// Strokes a player with this course handicap receives on a hole of this rank (negative: strokes given
// back by a plus-handicap player).
int StrokesReceived(int rank, int courseHandicap, RankNumbering numbering);

// The net score of one hole: the gross score less the strokes received, never below 0; a hole with no
// score (0) has net 0. Refused with "Enter Course Hole Pars/Ratings First!" when the hole has no rank.
Result<std::int16_t> NetHoleScore(const CourseRecord& course, int courseHandicap, int holeIndex, int score);

}  // namespace quorvel
