// quorvel-cli round COMP N: a round typed into the main window's score grid for player N, then "Sa&ve".

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/number_lists.h"
#include "cli/typed_text.h"
#include "cli/value_checks.h"
#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/entry/save_score.h"
#include "core/entry/score_grid.h"
#include "core/rules/whs_rules.h"

namespace quorvel::cli {
namespace {

// The optional fields tell an option that was not given from one typed as 0 or left empty. The
// callback in SetUpRound sees to it that holes or total is given, and the two exclude each other.
struct RoundOptions {
    std::string competition;
    int number = 0;
    std::optional<std::string> holes;
    std::optional<std::string> total;
    std::array<std::optional<std::string>, kStatisticBoxes> statistics;
    bool correct = false;
    std::optional<int> pcc;  // the playing conditions of this round, instead of the settings' value
};

// The largest total and statistic the score grid's boxes hold.
constexpr int kMaxTotal = 200;
// Both limits are inclusive: a total of 200 or a statistic of 99 passes CheckRange, while 201 or
// 100 ends the command before the grid is filled.
constexpr int kMaxStatistic = 99;
// The position is the box number. RoundOptions::statistics and the help texts in SetUpRound follow
// the same order, so a change here must be made there too.
constexpr std::array<const char*, kStatisticBoxes> kStatisticOptions{"--fh", "--ss", "--gr", "--pt"};

// Types the hole values into the grid and leaves each box, as the cursor runs through them.
bool TypeHoles(CliContext& context, ScoreGrid& grid, const std::vector<std::string>& holes)
{
    // Holes count from 1 and list positions from 0: in "4,5,0" the 5 at position 1 goes to hole 2.
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const int hole = static_cast<int>(i) + 1;
        grid.TypeHole(hole, holes[i]);
        const auto left = grid.LeaveHole(hole);
        // A box that cannot be left stops the entry only when its text reads as a number above 0.
        // The 0 of "4,5,0" means no score on that hole, so a failure there is passed over and the
        // next box is typed.
        if (!left && TextInteger(holes[i]) > 0) {
            context.Refuse(left.error());
            return false;
        }
    }
    return true;
}

// Checks first and saves last: every refusal before SaveScore returns with only the grid in memory
// filled. The record is opened for writing together with the attached course, which the grid and
// the save both need.
void RunRound(CliContext& context, const RoundOptions& o)
{
    const auto target = OpenCommandTarget(context, Access::Write, o.competition, o.number, kAttachedCourse);
    if (!target) {
        return;
    }
    if (o.total && !CheckRange(context, "--total", TextInteger(*o.total), 0, kMaxTotal)) {
        return;
    }
    for (std::size_t box = 0; box < o.statistics.size(); ++box) {
        if (o.statistics[box] &&
            !CheckRange(context, kStatisticOptions[box], TextInteger(*o.statistics[box]), 0, kMaxStatistic)) {
            return;
        }
    }
    const auto* competition = &target->competition;
    const auto* player = &target->player;
    const auto* course = &target->course;
    // A gross score of 0 stands for no current round, so there is nothing a correction could
    // replace.
    if (o.correct && player->grossScore <= 0) {
        context.Refuse("No round to correct");
        return;
    }
    ScoreGrid grid(*course, player->courseHandicap);
    if (o.holes) {
        const auto holes = SplitCommaList(*o.holes);
        // Nine values fill holes 1 to 9, eighteen the whole card. Other lengths count as a usage
        // mistake: a message on stderr and exit code 2. Empty values between commas keep their
        // place, so they count towards the length.
        if (holes.size() != 9 && holes.size() != 18) {
            std::cerr << "--holes takes 9 values (the front nine) or 18\n";
            context.exitCode = 2;
            return;
        }
        if (!TypeHoles(context, grid, holes)) {
            return;
        }
    } else {
        // The total is dereferenced without a test, relying on the callback, which runs this only
        // when --holes or --total was given.
        grid.TypeTotal(*o.total);
        grid.LeaveTotal();
    }
    const bool anyStatistic = std::any_of(o.statistics.begin(), o.statistics.end(),
                                          [](const auto& value) { return value.has_value(); });
    // Asked only when a statistic was typed, so a round without any is still accepted while
    // statistics are turned off.
    if (anyStatistic && !context.opened.settings.StatsAllowed()) {
        context.Refuse("Statistics entry is turned off in the settings");
        return;
    }
    for (int box = 0; box < kStatisticBoxes; ++box) {
        if (const auto& value = o.statistics[static_cast<std::size_t>(box)]) {
            grid.TypeStatistic(box, *value);
            grid.LeaveStatistic(box);
        }
    }
    // A copy, so that --pcc applies to this save alone and leaves the opened settings as they
    // were. The option's range of -1 to 3 fits the narrow field the value is cast to.
    SettingsRecord settings = context.opened.settings;
    if (o.pcc) {
        settings.pcc = static_cast<std::int8_t>(*o.pcc);
    }
    const auto saved =
        SaveScore(context.data(), competition->name, o.number, grid.values(), settings, *course,
                  context.today, o.correct ? RoundEntry::Correction : RoundEntry::New);
    // Two layers of result: an error here means the save itself failed, while the kinds below
    // report a save that ran but found no score or a started nine with a gap, naming its first
    // empty hole.
    if (!saved) {
        context.Refuse(saved.error());
        return;
    }
    switch (saved->kind) {
        case SaveOutcome::Kind::NothingToSave:
            context.Refuse("No score to save");
            return;
        case SaveOutcome::Kind::IncompleteNine:
            context.Refuse(fmt::format("hole {} has no score", saved->emptyHole));
            return;
        case SaveOutcome::Kind::Saved:
            break;
    }
    // The figures come from the record the save returned, not from the player read at the start,
    // so they show the round just entered.
    const auto& r = saved->record;
    std::cout << fmt::format(
        "Saved player {}: {}, gross {}, net {}; index {:.1f}, course handicap {}, games {}\n", o.number,
        ShownName(r), RoundHalfEven(r.grossScore), RoundHalfEven(r.netScore), r.handicapIndex,
        r.courseHandicap, r.gamesPlayed);
}

void SetUpRound(CLI::App& command, CliContext& context)
{
    auto o = std::make_shared<RoundOptions>();
    command.add_option("COMP", o->competition, "Competition file")->required();
    command.add_option("N", o->number, "Player number")->required();
    auto* holes =
        command
            .add_option("--holes", o->holes,
                        "Hole scores H1,...,H18; nine values = the front nine; an empty value or 0 = "
                        "no score on that hole")
            ->check(TypedAs(KeyMode::Digits, "a list of hole scores", true));
    auto* total = command.add_option("--total", o->total, "Only the total (0..200)")
                      ->check(TypedAs(KeyMode::Digits, "a total"));
    holes->excludes(total);
    command.add_flag("--correct", o->correct,
                     "Correct the player's stored round: it replaces the game that round made in the "
                     "history, and the game is not counted again");
    command
        .add_option("--pcc", o->pcc,
                    "The playing conditions calculation of this round, -1..3 (WHS differentials); "
                    "without it the settings' pcc applies")
        ->check(CLI::Range(kLowestPcc, kHighestPcc));
    const std::array<const char*, kStatisticBoxes> help{"Fairways hit", "Sand saves", "Greens in regulation",
                                                        "Putts"};
    // One index ties the option's name, its storage and its help text together. CLI11 keeps
    // references into *o, which the callback's copy of the shared pointer keeps alive.
    for (std::size_t box = 0; box < kStatisticOptions.size(); ++box) {
        command.add_option(kStatisticOptions[box], o->statistics[box], help[box])
            ->check(TypedAs(KeyMode::Digits, "a number"));
    }
    command.footer(
        "The typed round replaces the player's current round. A started nine must be complete: a refused\n"
        "save names the first hole without a score.\n"
        "With handicaps calculated, the round joins the player's game history.");
    // Tested here because neither option is required by itself. Unlike a refusal by CLI11, this
    // prints its own line and sets exit code 2.
    command.callback([&context, o, holes, total] {
        if (holes->count() == 0 && total->count() == 0) {
            std::cerr << "round needs --holes or --total\n";
            context.exitCode = 2;
            return;
        }
        RunRound(context, *o);
    });
}

const RegisterCommand kRound("round", "Enter and save a player's round, as on the main window", SetUpRound);

}  // namespace
}  // namespace quorvel::cli
