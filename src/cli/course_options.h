#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "core/common/result.h"
#include "core/setup/course_settings.h"

namespace quorvel::cli {

// The --par, --rank, --rating and --slope options of "course add" and "course update".
struct CourseOptions {
    std::string par;
    std::string rank;
    std::string rating;
    std::string slope;
};

void AddCourseOptions(CLI::App& command, const std::shared_ptr<CourseOptions>& options);

// Puts the given options over `entry`: 18 values (or 9 for a nine-hole setting, whose back nine is 0)
// for pars and ranks; FRONT,BACK[,TOTAL] for ratings and slopes, a missing total derived as the
// course window derives it.
Status ApplyCourseOptions(const CourseOptions& options, CourseEntry& entry);

}  // namespace quorvel::cli
