#pragma once

#include <string>

#include "core/data/course_record.h"

namespace quorvel::cli {

// The two heading lines and one line per setting of the course listings.
std::string CourseTableHeading();
std::string CourseTableLine(int number, const CourseRecord& course);

}  // namespace quorvel::cli
