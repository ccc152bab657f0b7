// quorvel-cli players COMP: the roster with each player's handicap and current round.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/report_files.h"
#include "core/common/rounding.h"
#include "core/players/handicap_list.h"

namespace quorvel::cli {
namespace {

struct PlayersOptions {
    std::string file;
    ReportFiles files;
};

// The handicap list saved as the options ask: the course handicaps are on the attached setting.
void SaveHandicapList(CliContext& context, const CommandTarget& target,
                      const std::vector<PlayerRecord>& players, const ReportFiles& files)
{
    CourseRecord course;
    if (!players.empty()) {
        auto attached = AttachedCourse(context, target.competition);
        if (!attached) {
            return;
        }
        course = std::move(*attached);
    }
    SaveGridFiles(context, files, HandicapListGrid(players, course));
    if (!files.pdf.empty() && context.exitCode == 0) {
        SavePdf(context, files.pdf, HandicapListTitle(target.competition.name),
                [&](Printer& printer) { return PrintHandicapList(players, course, printer, context.today); });
    }
}

void RunPlayers(CliContext& context, const PlayersOptions& options)
{
    const auto target = OpenCommandTarget(context, Access::Read, options.file);
    if (!target) {
        return;
    }
    const auto all = target->competition.file.ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return;
    }
    if (options.files.any()) {
        SaveHandicapList(context, *target, all->records, options.files);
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
    auto options = std::make_shared<PlayersOptions>();
    command->add_option("COMP", options->file, "Competition file (LEAGUE.REC; .REC may be left off)")
        ->required();
    AddReportFileOptions(command, options->files);
    command->footer(
        "One line per player: number, name, group, in play, handicap index, course handicap, per-hole\n"
        "maximum code, games played, current gross and net (rounded; 0 = no round).\n"
        "--csv, --html, --pdf FILE: save the handicap list instead (number, group, name, handicap index,\n"
        "course handicap on the attached setting, games played); each file's full path is printed.");
    command->callback([&context, options] { RunPlayers(context, *options); });
});

}  // namespace
}  // namespace quorvel::cli
