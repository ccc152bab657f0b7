// quorvel-cli backup COMP --to DIR: copy the course file, the settings file and a competition to a folder.

#include "cli/backup_run.h"
#include "cli/command_registry.h"

namespace quorvel::cli {
namespace {

void SetUpBackup(CLI::App& command, CliContext& context)
{
    auto competition = std::make_shared<std::string>();
    // Shared with the callback, which outlives this function and reads the values once parsing has
    // filled them.
    auto place = std::make_shared<BackupPlace>();
    command.add_option("COMP", *competition, "The competition file (LEAGUE.REC, or league)")->required();
    auto* to = command.add_option("--to", place->folder, "Folder to save the copies in");
    auto* drive =
        command.add_option("--drive", place->drive, kDriveOptionHelp)->check(CLI::IsMember({"A", "B"}));
    // Giving both options is a parse error, so at most one of folder and drive is filled.
    to->excludes(drive);
    command.footer(
        std::string(
            "Copies Courses.qvl as courses.qvl, Settings.qvl as settings.qvl and the competition, in this "
            "order. A file whose disk, drive or folder cannot be reached is reported and the others are "
            "still "
            "tried; a folder that cannot be written ends the command. The exit status is then 1.") +
        std::string(kDrivesHelp));
    command.callback([&context, competition, place] {
        // Neither option is marked required, because either one will do; the check for at least
        // one therefore has to wait until both are parsed. It tests for empty text, so an empty
        // --to counts as missing.
        if (place->folder.empty() && place->drive.empty()) {
            throw CLI::RequiredError("--to DIR or --drive A|B");
        }
        // Saving counts as confirmed, so a question about overwriting is answered yes without a
        // prompt.
        RunBackupCommand(context, BackupMode::Save, *competition, *place, true);
    });
}

const RegisterCommand kBackup("backup", "Save the course file, the settings file and a competition",
                              SetUpBackup);

}  // namespace
}  // namespace quorvel::cli
