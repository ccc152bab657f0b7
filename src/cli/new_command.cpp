// quorvel-cli new NAME --course N: create a competition file and attach a course setting to it.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/course_argument.h"
#include "core/data/competition_files.h"

namespace quorvel::cli {
namespace {

void RunNew(CliContext& context, const std::string& name, int courseNo)
{
    // Opening and the course check come before anything is created, so a refused course number
    // leaves no new file behind. The check runs only when Open succeeded.
    if (!context.Open(true) || !CheckCourseArgument(context, courseNo)) {
        return;
    }
    auto created = CreateCompetitionFile(context.data(), name);
    if (!created) {
        context.Refuse(created.error());
        return;
    }
    // The setting is attached under the completed name that creation returned, not the typed one:
    // LEAGUE.REC for league. The name is printed only when this step has succeeded as well.
    if (!context.Check(AttachCourseSetting(context.data(), *created, courseNo))) {
        return;
    }
    std::cout << *created << '\n';
}

void SetUpNew(CLI::App& command, CliContext& context)
{
    // The callback runs while main parses, after this function has returned, so the option values
    // live in shared pointers that the lambda copies.
    auto name = std::make_shared<std::string>();
    auto course = std::make_shared<int>(0);
    command.add_option("NAME", *name, "Name of the competition (completed to at most 8 characters + .REC)")
        ->required();
    command.add_option("--course", *course, "Number of the course setting")->required();
    command.footer(
        "Prints the completed file name (league -> LEAGUE.REC, leaguenight -> LEAGUENI.REC). Refused "
        "with \"Filename In Use\" when the file exists.");
    command.callback([&context, name, course] { RunNew(context, *name, *course); });
}

const RegisterCommand kNew("new", "Create a new competition file attached to a course setting", SetUpNew);

}  // namespace
}  // namespace quorvel::cli
