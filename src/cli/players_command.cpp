// quorvel-cli players COMP: the roster with each player's handicap and current round.

#include <fmt/compile.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/report_files.h"
#include "cli/standard_output.h"
#include "core/common/rounding.h"
#include "core/data/record_file.h"
#include "core/data/record_pass.h"
#include "core/players/handicap_list.h"
#include "core/rules/handicap_rule_set.h"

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

// The roster as one line per player, built in memory and written at once. The records are decoded
// one after another into one record as the file is read; none is kept.
void ListPlayers(CliContext& context, const OpenedCompetition& competition)
{
    const HandicapRuleSet& rules = RuleSetOf(context.opened.settings);
    const bool perHoleCode = context.opened.settings.usgaRules != HandicapRules::Whs;
    // The index and course handicap as the folder's rules work them out on the attached setting,
    // which record 1 names.
    std::optional<CourseRecord> course;
    PlayerRecord player{PlayerRecord::Undecoded{}};
    // The fields the lines show. Under WHS the standing is worked out from the stored games, which
    // takes the whole record; the other rules show the index and course handicap it holds.
    static const layout::FieldPick<PlayerRecord> kListedFields(
        {"name", "inPlay", "courseHandicap", "handicapIndex", "escLimit", "courseNo", "group", "gamesPlayed",
         "grossScore", "netScore"});
    bool wholeRecords = false;

    fmt::memory_buffer text;
    text.reserve(static_cast<std::size_t>(competition.file.Count() + 1) * 96);
    auto out = std::back_inserter(text);
    fmt::format_to(out, FMT_COMPILE("{:>2}  {:<27} {:>5} {:>7} {:>5} {:>4} {:>3} {:>5} {:>5} {:>5}\n"), "N",
                   "NAME", "GROUP", "IN PLAY", "INDEX", "HCP", "ESC", "GAMES", "GROSS", "NET");
    const auto read = ForEachRecord(
        competition.file.raw().path(), kPlayerRecordLength,
        [&](const std::uint8_t* bytes, std::size_t number) {
            if (number == 1) {
                layout::DecodeFrom(player, bytes);
                if (player.courseNo > 0) {
                    if (auto attached = OpenCourseFile(context.data()).Read(player.courseNo)) {
                        course = std::move(attached.value());
                    }
                }
                wholeRecords = course && context.opened.settings.usgaRules == HandicapRules::Whs;
            } else if (wholeRecords) {
                layout::DecodeFrom(player, bytes);
            } else {
                kListedFields.Decode(player, bytes);
            }
            const PlayerStanding standing = course
                                                ? rules.StandingOf(player, *course)
                                                : PlayerStanding{player.handicapIndex, player.courseHandicap};
            fmt::format_to(
                out, FMT_COMPILE("{:>2}  {:<27} {:>5} {:>7} {:>5.1f} {:>4} {:>3} {:>5} {:>5} {:>5}\n"),
                number, ShownName(player), player.group, player.inPlay, standing.index,
                standing.courseHandicap, perHoleCode ? std::to_string(player.escLimit) : std::string("-"),
                player.gamesPlayed, RoundHalfEven(player.grossScore), RoundHalfEven(player.netScore));
        });
    if (!read) {
        context.Refuse(read.error());
        return;
    }
    WriteOut(std::string_view(text.data(), text.size()));
}

void RunPlayers(CliContext& context, const PlayersOptions& options)
{
    const auto target = OpenCommandTarget(context, Access::Read, options.file);
    if (!target) {
        return;
    }
    if (!options.files.any()) {
        ListPlayers(context, target->competition);
        return;
    }
    const auto all = target->competition.file.ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return;
    }
    SaveHandicapList(context, *target, all->records, options.files);
}

const RegisterCommand kPlayers([](CLI::App& program, CliContext& context) {
    auto* command = program.add_subcommand("players", "List the players of a competition");
    auto options = std::make_shared<PlayersOptions>();
    command->add_option("COMP", options->file, "Competition file (LEAGUE.REC; .REC may be left off)")
        ->required();
    AddReportFileOptions(command, options->files);
    command->footer(
        "One line per player: number, name, group, in play, handicap index and course handicap (on the\n"
        "attached setting, as the folder's handicap rules work them out), per-hole maximum code (- under\n"
        "WHS, which caps each hole at net double bogey), games played, current gross and net (rounded;\n"
        "0 = no round).\n"
        "--csv, --html, --pdf FILE: save the handicap list instead (number, group, name, handicap index,\n"
        "course handicap on the attached setting, games played); each file's full path is printed.");
    command->callback([&context, options] { RunPlayers(context, *options); });
});

}  // namespace
}  // namespace quorvel::cli
