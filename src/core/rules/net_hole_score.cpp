/*
 * Works out one hole's net score by spreading the course handicap over the holes in order of their
 * rank. The numbering of the hole's nine decides whether a full round of strokes is 18 or 9.
 */
#include "core/rules/net_hole_score.h"

#include <algorithm>

#include "core/common/box_text.h"

namespace quorvel {

RankNumbering NumberingOfNine(const CourseRecord& course, int holeIndex)
{
    const int first = holeIndex < 9 ? 0 : 9;
    const bool overEighteen = std::any_of(course.hcpRank.begin() + first, course.hcpRank.begin() + first + 9,
                                          [](std::int16_t rank) { return rank > 9; });
    return overEighteen ? RankNumbering::OverEighteen : RankNumbering::WithinNine;
}

int StrokesReceived(int rank, int courseHandicap, RankNumbering numbering)
{
    const int holes = numbering == RankNumbering::OverEighteen ? 18 : 9;
    const int ch = courseHandicap;
    if (ch <= holes) {
        int strokes = rank <= ch ? 1 : 0;
        // A course handicap of -2 takes a stroke back on ranks 1 and 2.
        if (ch < 0 && rank <= -ch) {
            strokes -= 1;
        }
        return strokes;
    }
    if (ch <= 2 * holes) {
        // With 22 over 18 holes, ranks 1 to 4 receive 2 strokes and the rest 1.
        return 1 + (rank <= ch - holes ? 1 : 0);
    }
    // Three strokes is the most a hole can receive.
    return 2 + (rank <= ch - 2 * holes ? 1 : 0);
}

Result<std::int16_t> NetHoleScore(const CourseRecord& course, int courseHandicap, int holeIndex, int score)
{
    // The range is tested first, as it guards the array access.
    if (holeIndex < 0 || holeIndex >= kHoles || course.hcpRank[static_cast<std::size_t>(holeIndex)] == 0) {
        return refused(kEnterCourseFirstMessage);
    }
    if (score <= 0) {
        return std::int16_t{0};
    }
    const int rank = course.hcpRank[static_cast<std::size_t>(holeIndex)];
    const int net = score - StrokesReceived(rank, courseHandicap, NumberingOfNine(course, holeIndex));
    return ToInt16(std::max(net, 0));
}

}  // namespace quorvel
