// quorvel-cli season COMP: the Clear/Update window's Continue, its questions answered Yes.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/season/season_action.h"

namespace quorvel::cli {
namespace {

// Filled by CLI11 through SetUpSeason and read when RunSeason runs. With no flag set, all three
// stay false, and RunSeason reads that as the default rather than as nothing to do.
struct SeasonOptions {
    std::string file;
    bool update = false;
    bool clearScores = false;
    bool clearSeason = false;
};

void RunSeason(CliContext& context, const SeasonOptions& options)
{
    if (!context.Open(true)) {
        return;
    }
    // One flag given replaces the default as a whole: --clear-scores alone gives {true, false,
    // false}, so the round is not stored.
    SeasonBoxes boxes;  // as the window opens: only the update checked
    if (options.update || options.clearScores || options.clearSeason) {
        // Filled by position: clear scores, update, clear season, which is not the order of
        // SeasonOptions. All three are bools, so a swap would still compile.
        boxes = {options.clearScores, options.update, options.clearSeason};
    }
    const std::vector<bool> yes(3, true);
    auto result =
        RunSeasonAction(context.data(), CompetitionArgument(context.data(), options.file), boxes, yes);
    if (!result) {
        context.Refuse(result.error());
        return;
    }
    // A reference into result, which has to stay alive until the summary is printed.
    const SeasonStep& step = result->step;
    // Only Run goes on to the summary; the other kinds refuse and return.
    switch (step.kind) {
        case SeasonStep::Kind::Run:
            break;
        case SeasonStep::Kind::Beep:
            context.Refuse(
                "Nothing to do: give --update or --clear-scores (--clear-season alone does nothing)");
            return;
        case SeasonStep::Kind::Refused:
        case SeasonStep::Kind::Ask:
        case SeasonStep::Kind::Stopped:
            context.Refuse(step.message);
            return;
    }
    // Built from the boxes the step carries, not from the typed flags. Update and clear scores
    // together read "round stored in the season, scores cleared".
    std::vector<std::string> done;
    if (step.boxes.updateMultipleRounds) {
        done.push_back("round stored in the season");
    }
    if (step.boxes.clearAllScores) {
        done.push_back("scores cleared");
    }
    if (step.boxes.clearMultipleRounds) {
        done.push_back("season cleared");
    }
    std::string summary;
    for (const auto& part : done) {
        summary += (summary.empty() ? "" : ", ") + part;
    }
    std::cout << options.file << ": " << summary << " for " << result->playersChanged << " players; "
              << "season rounds stored: " << result->seasonRoundCount << '\n';
}

void SetUpSeason(CLI::App& command, CliContext& context)
{
    // The callback runs after this function has returned, so the options are shared: its captured
    // copy keeps alive the fields CLI11 writes to. The context is held by reference and must
    // outlive the command.
    auto options = std::make_shared<SeasonOptions>();
    command.add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command.add_flag("--update", options->update, "Update Multiple Rounds: store each player's round");
    command.add_flag("--clear-scores", options->clearScores, "Clear All Scores: empty every player's round");
    command.add_flag("--clear-season", options->clearSeason,
                     "Clear Multiple Rounds: empty the season (never together with an update)");
    command.footer(
        "Without any of the three, the round is stored in the season (the window's default). The window's "
        "questions are answered Yes.\nThe round is stored before the scores are cleared. More than 26 stored "
        "rounds is refused with \"Maximum 26 Games Entered\" (exit 1).");
    command.callback([&context, options] { RunSeason(context, *options); });
}

const RegisterCommand kSeason(
    "season", "Store the round in the season, clear the scores or clear the season (the Clear/Update window)",
    SetUpSeason);

}  // namespace
}  // namespace quorvel::cli
