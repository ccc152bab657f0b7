// quorvel-cli course add|update|delete: edit the course settings as the course window does.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/course_options.h"
#include "cli/course_table.h"
#include "cli/value_checks.h"
#include "core/common/cp1252.h"
#include "core/data/data_files.h"
#include "core/setup/course_settings.h"

namespace quorvel::cli {
namespace {

// Reads the setting back from the data folder, so the table shows what was stored. A failed read
// prints nothing and is no refusal, because the change has already been made.
void PrintSetting(CliContext& context, int number)
{
    auto course = LoadCourseSetting(context.data(), number);
    if (course) {
        std::cout << CourseTableHeading() << CourseTableLine(number, *course);
    }
}

// Stores nothing until the name and the options have been accepted. The number printed is the one
// AddCourseSetting returns.
void RunAdd(CliContext& context, const std::string& name, const CourseOptions& options)
{
    if (!context.Open(true)) {
        return;
    }
    const auto stored = StoredName(context, name);
    if (!stored) {
        return;
    }
    // Starts from the defaults of CourseEntry, so options not given keep those.
    CourseEntry entry;
    if (auto applied = ApplyCourseOptions(options, entry); !applied) {
        context.Refuse(applied.error());
        return;
    }
    // The limit comes from the settings that Open loaded, so the context has to be opened first.
    auto added = AddCourseSetting(context.data(), context.opened.settings.maxCourses, *stored, entry);
    if (!added) {
        context.Refuse(added.error());
        return;
    }
    std::cout << "Added course setting " << *added << ".\n";
    PrintSetting(context, *added);
}

void RunUpdate(CliContext& context, int number, const CourseOptions& options)
{
    if (!context.Open(true)) {
        return;
    }
    auto course = LoadCourseSetting(context.data(), number);
    if (!course) {
        context.Refuse(course.error());
        return;
    }
    // Starts from the stored setting, and the options then overwrite only what was given. Starting
    // from an empty entry would lose the other values.
    CourseEntry entry = EntryOf(*course);
    if (auto applied = ApplyCourseOptions(options, entry); !applied) {
        context.Refuse(applied.error());
        return;
    }
    if (!context.Check(UpdateCourseSetting(context.data(), number, entry))) {
        return;
    }
    std::cout << "Updated course setting " << number << ".\n";
    PrintSetting(context, number);
}

void RunDelete(CliContext& context, int number)
{
    if (!context.Open(true)) {
        return;
    }
    // Read before deleting, because afterwards the number belongs to the next setting: with 2
    // deleted out of 4, the old 3 is now 2. This read is only for the message, so if it fails the
    // deletion still goes ahead and the brackets stay empty.
    auto course = LoadCourseSetting(context.data(), number);
    if (!context.Check(DeleteCourseSetting(context.data(), number))) {
        return;
    }
    std::cout << "Deleted course setting " << number << " ("
              << (course ? Cp1252ToUtf8(course->courseName) : "")
              << "); the settings after it moved up one number. The previous course file is kept as "
              << kCoursesBackupName << ".\n";
}

// Gives each of the three subcommands its own values in shared pointers. The parser fills them
// after this function has returned, and the copies in the callbacks keep them alive. The context
// is captured by reference, so it has to outlive the parsing.
void SetUpCourse(CLI::App& course, CliContext& context)
{
    // `course` alone does nothing: the parser rejects the line unless exactly one of the
    // subcommands is named.
    course.require_subcommand(1);

    auto* add =
        course.add_subcommand("add", "Add a new course setting (its number: the next after the last)");
    auto addName = std::make_shared<std::string>();
    auto addOptions = std::make_shared<CourseOptions>();
    add->add_option("NAME", *addName, "Name of the setting, such as course and tee (stored in upper case)")
        ->required();
    AddCourseOptions(*add, addOptions);
    add->footer(
        "Refused with \"Maximum Courses Exceeded\" above the largest number of settings. The total par is "
        "the sum of the pars.");
    add->callback([&context, addName, addOptions] { RunAdd(context, *addName, *addOptions); });

    auto* update =
        course.add_subcommand("update", "Change the pars, rankings, ratings or slopes of setting N");
    auto updateNumber = std::make_shared<int>(0);
    auto updateOptions = std::make_shared<CourseOptions>();
    update->add_option("N", *updateNumber, "Number of the setting")->required();
    // The same options as for `add`, but with values of their own, so the two subcommands share no
    // state.
    AddCourseOptions(*update, updateOptions);
    update->footer("Options not given keep their values; the name is kept.");
    update->callback(
        [&context, updateNumber, updateOptions] { RunUpdate(context, *updateNumber, *updateOptions); });

    auto* remove =
        course.add_subcommand("delete", "Delete setting N; the settings after it move up one number");
    auto deleteNumber = std::make_shared<int>(0);
    remove->add_option("N", *deleteNumber, "Number of the setting")->required();
    remove->footer(
        "The previous course file is kept as courses.bak. Competitions keep the number they are "
        "attached to.");
    remove->callback([&context, deleteNumber] { RunDelete(context, *deleteNumber); });
}

// Its constructor adds the entry to Commands(); SetUpCourse runs later, when the command is set up
// for a parser.
const RegisterCommand kCourse("course", "Add, update or delete a course setting", SetUpCourse);

}  // namespace
}  // namespace quorvel::cli
