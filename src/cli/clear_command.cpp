// quorvel-cli clear COMP N: the main window's "&Clear" for player N, answered Yes.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/entry/save_score.h"

namespace quorvel::cli {
namespace {

// OpenCommandTarget reports its own refusals, so a missing target needs no message here. No player
// is asked of it: the number goes unchecked to ClearScore, whose error becomes the refusal.
void RunClear(CliContext& context, const std::string& name, int number)
{
    const auto target = OpenCommandTarget(context, Access::Write, name);
    if (!target) {
        return;
    }
    // Takes the name the file system holds, not the one typed: "league" may have opened
    // LEAGUE.REC.
    const auto cleared = ClearScore(context.data(), target->competition.name, number);
    if (!cleared) {
        context.Refuse(cleared.error());
        return;
    }
    std::cout << fmt::format("Cleared the round of player {}: {} (the game history stays)\n", number,
                             ShownName(*cleared));
}

void SetUpClear(CLI::App& command, CliContext& context)
{
    // The options are bound to these values now and filled at parsing; the callback's copies keep
    // them alive until it runs.
    auto name = std::make_shared<std::string>();
    auto number = std::make_shared<int>(0);
    command.add_option("COMP", *name, "Competition file")->required();
    command.add_option("N", *number, "Player number")->required();
    command.callback([&context, name, number] { RunClear(context, *name, *number); });
}

const RegisterCommand kClear("clear", "Erase a player's current round (the game history stays)", SetUpClear);

}  // namespace
}  // namespace quorvel::cli
