// quorvel-cli courses: the course settings, one line each.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/course_table.h"
#include "core/data/data_files.h"

namespace quorvel::cli {
namespace {

void RunCourses(CliContext& context)
{
    if (!context.Open(false)) {
        return;
    }
    // The whole file is read before the heading goes out, so a failed read prints no part of the
    // table.
    auto all = OpenCourseFile(context.data()).ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return;
    }
    // An empty file is not refused: it gets a hint in place of a bare heading.
    if (all->records.empty()) {
        std::cout << "No course settings yet: add one with \"quorvel-cli course add\".\n";
        return;
    }
    std::cout << CourseTableHeading();
    for (std::size_t i = 0; i < all->records.size(); ++i) {
        // The number is the record's place in the file counted from 1, so records[0] is shown as
        // 1.
        std::cout << CourseTableLine(static_cast<int>(i) + 1, all->records[i]);
    }
}

void SetUpCourses(CLI::App& command, CliContext& context)
{
    command.footer(
        "One line per setting: its number, name, total par, the front, back and total course "
        "rating and the front, back and total slope rating.");
    // The context is held by reference and must outlive the parsing that runs this callback.
    command.callback([&context] { RunCourses(context); });
}

const RegisterCommand kCourses("courses", "List the course settings", SetUpCourses);

}  // namespace
}  // namespace quorvel::cli
