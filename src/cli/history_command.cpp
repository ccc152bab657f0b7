// quorvel-cli history COMP N: the "Display/Edit Scores and Handicaps" window for player N.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/typed_text.h"
#include "cli/value_checks.h"
#include "core/common/box_text.h"
#include "core/players/score_history.h"
#include "core/rules/handicap_rule_set.h"

namespace quorvel::cli {
namespace {

// A row of 0 means its option was not given, since the parser accepts only rows from 1. putts is
// optional because leaving it out means keeping the row's own putts.
struct HistoryOptions {
    std::string competition;
    int number = 0;
    bool sorted = false;
    int editRow = 0;
    int removeRow = 0;
    std::string score;
    std::optional<std::string> putts;
};

// The largest score and putts the window's correction boxes take.
constexpr int kMaxScore = 200;
constexpr int kMaxPutts = 99;

// The rows, with the games whose differentials make the index under the folder's rules marked.
HistoryView ViewOf(const PlayerRecord& player, bool sorted, const SettingsRecord& settings)
{
    // The counting slots come from the player and not from the row order, so sorting moves the
    // marks but does not choose other games.
    auto view = sorted ? SortedHistoryRows(player) : HistoryRows(player);
    MarkCountingGames(view, RuleSetOf(settings).CountingSlots(player));
    return view;
}

void Print(const PlayerRecord& player, int number, const HistoryView& view)
{
    std::cout << fmt::format("Player {}: {}\n", number, ShownName(player));
    std::cout << fmt::format("{:>3}  {:<8} {:>6} {:>5} {:>5} {:>6}\n", "ROW", "Date", "Differ", "Score",
                             "Putts", "Counts");
    for (std::size_t row = 0; row < view.rows.size(); ++row) {
        const auto& r = view.rows[row];
        // A row with a negative slot is skipped, yet the others keep their numbers: with row 2
        // skipped the list reads 1, 3, so a printed number is still the one to give to --edit or
        // --remove.
        if (r.slot >= 0) {
            std::cout << fmt::format("{:>3}  {:<8} {:>6} {:>5} {:>5} {:>6}\n", row + 1, r.cells[0],
                                     r.cells[1], r.cells[2], r.cells[3], r.counts ? "*" : "");
        }
    }
    const auto shown = [](const std::optional<long>& value) {
        return value ? std::to_string(*value) : std::string();
    };
    std::cout << fmt::format("Avg. Score: {}\nAvg. Putts: {}\nGames: {}\n", shown(view.averageScore),
                             shown(view.averagePutts), view.gamesPlayed);
}

// Shows the player, after first editing or removing one game if asked. A change goes through
// EditGame, and the player it returns is the one printed, so the listing shows the state after the
// change.
void RunHistory(CliContext& context, const HistoryOptions& o)
{
    const bool changes = o.editRow > 0 || o.removeRow > 0;
    auto target = OpenCommandTarget(context, changes ? Access::Write : Access::Read, o.competition, o.number,
                                    changes ? std::optional<int>(kAttachedCourse) : std::nullopt);
    if (!target) {
        return;
    }
    PlayerRecord& player = target->player;
    // Typed numbers are checked before EditGame is called, so a score of 201 ends the run with no
    // change made.
    if (o.editRow > 0 &&
        (!CheckRange(context, "--score", TextInteger(o.score), 0, kMaxScore) ||
         (o.putts && !CheckRange(context, "--putts", TextInteger(*o.putts), 0, kMaxPutts)))) {
        return;
    }
    if (changes) {
        const int row = o.editRow > 0 ? o.editRow : o.removeRow;
        // The row number counts in the order the user chose, so the view must be built with the
        // same sorted flag: row 1 is the lowest differential with --sorted and can be another game
        // without it.
        const auto view = ViewOf(player, o.sorted, context.opened.settings);
        const auto& shownRow = view.rows[static_cast<std::size_t>(row - 1)];
        // As on the window: clicking the row puts its score and putts into the boxes, then Edit.
        const std::string score = o.editRow > 0 ? o.score : std::string();
        // cells[3] is the putts column, as Print lays it out. A removal also passes the row's
        // putts, since --putts needs --edit, and differs from an edit by its empty score.
        const std::string putts = o.putts.value_or(shownRow.cells[3]);
        auto edited = EditGame(context.data(), target->competition.name, o.number, shownRow, score, putts,
                               target->course, context.opened.settings);
        if (!edited) {
            context.Refuse(edited.error());
            return;
        }
        player = std::move(edited.value());
    }
    // Built again from the current player, because an edited score can change both the sorting and
    // the marks.
    Print(player, o.number, ViewOf(player, o.sorted, context.opened.settings));
}

void SetUpHistory(CLI::App& command, CliContext& context)
{
    auto o = std::make_shared<HistoryOptions>();
    command.add_option("COMP", o->competition, "Competition file")->required();
    command.add_option("N", o->number, "Player number")->required();
    command.add_flag("--sorted", o->sorted, "Games by differential, lowest first (rows as shown sorted)");
    auto* edit = command.add_option("--edit", o->editRow, "Correct the game on this row (1..20)")
                     ->check(CLI::Range(1, kHistoryGames));
    auto* score = command.add_option("--score", o->score, "The corrected score (0 hides the game)")
                      ->check(TypedAs(KeyMode::Digits, "a score"));
    command.add_option("--putts", o->putts, "The corrected putts (default: as the row shows)")
        ->check(TypedAs(KeyMode::Digits, "a number of putts"))
        ->needs(edit);
    auto* remove = command.add_option("--remove", o->removeRow, "Remove the game on this row (1..20)")
                       ->check(CLI::Range(1, kHistoryGames));
    // --edit and --score need each other, and --edit rules out --remove. So --remove 3 --score 80
    // is refused too: --score calls for --edit, which --remove excludes.
    edit->needs(score);
    score->needs(edit);
    edit->excludes(remove);
    command.footer(
        "Rows: ROW, Date, Differ, Score, Putts, Counts (a * for the differentials that make the index\n"
        "under the folder's rules); then \"Avg. Score\", \"Avg. Putts\" and \"Games\".\n"
        "Every change recomputes the handicap index, course handicap and per-hole maximum code.");
    command.callback([&context, o] { RunHistory(context, *o); });
}

const RegisterCommand kHistory("history", "Show a player's last 20 games; correct or remove one",
                               SetUpHistory);

}  // namespace
}  // namespace quorvel::cli
