/*
 * Tests a course number against the settings on file.
 */
#include "cli/course_argument.h"

#include <fmt/format.h>

#include "core/data/data_files.h"

namespace quorvel::cli {

bool CheckCourseArgument(CliContext& context, int courseNo)
{
    const int count = OpenCourseFile(context.data()).Count();
    // Tested before the range, since with no settings the second message would offer "1 to 0".
    if (count == 0) {
        context.Refuse("Enter Course Rating First");
        return false;
    }
    if (courseNo < 1 || courseNo > count) {
        context.Refuse(
            fmt::format("There is no course setting {} (the settings are 1 to {})", courseNo, count));
        return false;
    }
    return true;
}

}  // namespace quorvel::cli
