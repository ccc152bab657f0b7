/*
 * Runs a backup or restore for the command line without prompting. The place and competition
 * become a BackupRequest, and a callback answers the questions RunBackup puts. The outcome is then
 * printed, with copied files on standard output and skipped ones on standard error.
 */
#include "cli/backup_run.h"

#include <iostream>

#include "cli/competition_access.h"

namespace quorvel::cli {

void RunBackupCommand(CliContext& context, BackupMode mode, const std::string& competition,
                      const BackupPlace& place, bool confirmed)
{
    // Refused before the folder is opened, so an unconfirmed restore touches nothing.
    if (mode == BackupMode::Restore && !confirmed) {
        context.Refuse(std::string(kOverprintQuestion) +
                       " Nothing was restored: give --yes to replace them.");
        return;
    }
    if (!context.Open(true)) {
        return;
    }
    BackupRequest request;
    request.mode = mode;
    // Any text but A or B, including none, selects Other, which goes with the folder in otherPath.
    request.drive = place.drive == "A"   ? BackupDrive::A
                    : place.drive == "B" ? BackupDrive::B
                                         : BackupDrive::Other;
    request.otherPath = place.folder;
    request.compFileName =
        competition.empty() ? std::string() : CompetitionArgument(context.data(), competition);
    request.media = DefaultMediaPlaces();

    // The two confirmation questions get the caller's answer. Any other is shown and answered yes,
    // so one unreachable file does not stop the rest.
    const auto ask = [confirmed](const BackupQuestion& question) {
        if (question.text == kOverprintQuestion || question.text == kAreYouSureQuestion) {
            return confirmed;
        }
        std::cerr << question.text << " (going on with the next file)\n";
        return true;
    };
    const BackupOutcome outcome = RunBackup(context.data(), request, ask);
    for (const auto& copied : outcome.copied) {
        std::cout << (mode == BackupMode::Save ? "Saved " : "Restored ") << copied.string() << '\n';
    }
    for (const auto& skipped : outcome.skipped) {
        std::cerr << skipped << " was not " << (mode == BackupMode::Save ? "saved" : "restored") << ".\n";
    }
    // An error takes precedence over the general message, and files copied before it have already
    // been listed above.
    if (outcome.error) {
        context.Refuse(*outcome.error);
    } else if (!outcome.complete()) {
        context.Refuse(mode == BackupMode::Save ? "Not every file was saved."
                                                : "Not every file was restored.");
    }
}

}  // namespace quorvel::cli
