// quorvel-cli remove COMP: delete a competition file.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/common/cp1252.h"
#include "core/data/competition_files.h"

namespace quorvel::cli {
namespace {

// Runs from opening the data folder through to the printed line; each step that fails returns at
// once, so "Deleted" appears only after the file is gone.
void RunRemove(CliContext& context, const std::string& typed)
{
    if (!context.Open(true)) {
        return;
    }
    const std::string name = CompetitionArgument(context.data(), typed);
    // Read before the delete for two reasons: a name whose summary cannot be read is refused with
    // the file untouched, and the message below needs the file name from it.
    auto summary = ReadCompetitionSummary(context.data(), name);
    if (!summary) {
        context.Refuse(summary.error());
        return;
    }
    if (!context.Check(DeleteCompetitionFile(context.data(), name))) {
        return;
    }
    std::cout << "Deleted " << FileNameAsUtf8(summary->fileName) << ".\n";
}

void SetUpRemove(CLI::App& command, CliContext& context)
{
    // Shared with the callback, which runs after this function has returned.
    auto name = std::make_shared<std::string>();
    command.add_option("COMP", *name, "The competition file (LEAGUE.REC, or league)")->required();
    command.footer("The file is deleted at once, with all its players, rounds and history.");
    command.callback([&context, name] { RunRemove(context, *name); });
}

const RegisterCommand kRemove("remove", "Delete a competition file", SetUpRemove);

}  // namespace
}  // namespace quorvel::cli
