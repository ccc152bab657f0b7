// quorvel-cli attach COMP --course N: attach a course setting to every player of a competition.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/course_argument.h"
#include "core/common/cp1252.h"
#include "core/data/competition_files.h"

namespace quorvel::cli {
namespace {

// The folder must open before the course number is checked or the typed name resolved, since both
// work on the opened data. A failed step returns before the success line is printed.
void RunAttach(CliContext& context, const std::string& typed, int courseNo)
{
    if (!context.Open(true) || !CheckCourseArgument(context, courseNo)) {
        return;
    }
    const std::string name = CompetitionArgument(context.data(), typed);
    if (!context.Check(AttachCourseSetting(context.data(), name, courseNo))) {
        return;
    }
    // Read only after the attachment is done, so a failure here merely changes the message to the
    // resolved name and 0 players.
    auto summary = ReadCompetitionSummary(context.data(), name);
    const int players = summary ? summary->playerCount : 0;
    std::cout << "Attached course setting " << courseNo << " to "
              << FileNameAsUtf8(summary ? summary->fileName : name) << " (" << players
              << (players == 1 ? " player" : " players") << ").\n";
}

void SetUpAttach(CLI::App& command, CliContext& context)
{
    // The options write through these pointers while parsing, after this function has returned;
    // the copies captured by the callback keep the values alive until then.
    auto name = std::make_shared<std::string>();
    auto course = std::make_shared<int>(0);
    command.add_option("COMP", *name, "The competition file (LEAGUE.REC, or league)")->required();
    command.add_option("--course", *course, "Number of the course setting")->required();
    command.callback([&context, name, course] { RunAttach(context, *name, *course); });
}

const RegisterCommand kAttach("attach", "Attach a course setting to a competition", SetUpAttach);

}  // namespace
}  // namespace quorvel::cli
