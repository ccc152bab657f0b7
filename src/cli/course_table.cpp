/*
 * Lays out the course listing as fixed-width text, with heading and row lines that share the same
 * column widths.
 */
#include "cli/course_table.h"

#include <fmt/format.h>

#include "core/common/cp1252.h"

namespace quorvel::cli {

std::string CourseTableHeading()
{
    // The group titles span three columns and the spaces between them: 5+1+5+1+5 = 17 for the
    // rating, 4+1+4+1+4 = 14 for the slope.
    return fmt::format("{:>3}  {:<25}  {:>3}  {:^17}  {:^14}\n", "", "", "", "Rating", "Slope") +
           fmt::format("{:>3}  {:<25}  {:>3}  {:>5} {:>5} {:>5}  {:>4} {:>4} {:>4}\n", "No", "Name", "Par",
                       "Front", "Back", "Total", "Frnt", "Back", "Tot");
}

std::string CourseTableLine(int number, const CourseRecord& course)
{
    // Cut before the conversion, since a cut in UTF-8 could split a character.
    std::string name = course.courseName.substr(0, 25);
    name.resize(25, ' ');  // padded in Windows-1252, where one byte is one character
    return fmt::format("{:>3}  {}  {:>3}  {:>5.1f} {:>5.1f} {:>5.1f}  {:>4} {:>4} {:>4}\n", number,
                       Cp1252ToUtf8(name), course.totalPar, course.rating[kFrontNine],
                       course.rating[kBackNine], course.rating[kTotal], course.slope[kFrontNine],
                       course.slope[kBackNine], course.slope[kTotal]);
}

}  // namespace quorvel::cli
