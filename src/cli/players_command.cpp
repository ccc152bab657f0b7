// quorvel-cli players COMP: the roster with each player's handicap and current round.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/common/rounding.h"

namespace quorvel::cli {
namespace {

void RunPlayers(CliContext& context, const std::string& name)
{
    const auto target = OpenCommandTarget(context, Access::Read, name);
    if (!target) {
        return;
    }
    const auto all = target->competition.file.ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return;
    }
    std::cout << fmt::format("{:>2}  {:<27} {:>5} {:>7} {:>5} {:>4} {:>3} {:>5} {:>5} {:>5}\n", "N", "NAME",
                             "GROUP", "IN PLAY", "INDEX", "HCP", "ESC", "GAMES", "GROSS", "NET");
    for (std::size_t i = 0; i < all->records.size(); ++i) {
        const auto& p = all->records[i];
        std::cout << fmt::format("{:>2}  {:<27} {:>5} {:>7} {:>5.1f} {:>4} {:>3} {:>5} {:>5} {:>5}\n", i + 1,
                                 ShownName(p), p.group, p.inPlay, p.handicapIndex, p.courseHandicap,
                                 p.escLimit, p.gamesPlayed, RoundHalfEven(p.grossScore),
                                 RoundHalfEven(p.netScore));
    }
}

const RegisterCommand kPlayers([](CLI::App& program, CliContext& context) {
    auto* command = program.add_subcommand("players", "List the players of a competition");
    auto name = std::make_shared<std::string>();
    command->add_option("COMP", *name, "Competition file (LEAGUE.REC; .REC may be left off)")->required();
    command->footer(
        "One line per player: number, name, group, in play, handicap index, course handicap, per-hole\n"
        "maximum code, games played, current gross and net (rounded; 0 = no round).");
    command->callback([&context, name] { RunPlayers(context, *name); });
});

}  // namespace
}  // namespace quorvel::cli
