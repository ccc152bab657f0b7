// quorvel-cli restore COMP --from DIR --yes: put saved copies back over the data files.

#include "cli/backup_run.h"
#include "cli/command_registry.h"

namespace quorvel::cli {
namespace {

// Declares the options and leaves the work to RunBackupCommand in Restore mode. The three values
// are shared pointers because CLI11 writes into them while parsing and the callback reads them
// after this function has returned.
void SetUpRestore(CLI::App& command, CliContext& context)
{
    auto competition = std::make_shared<std::string>();
    auto place = std::make_shared<BackupPlace>();
    auto yes = std::make_shared<bool>(false);
    command.add_option("COMP", *competition, "The competition file (LEAGUE.REC, or league)")->required();
    auto* from = command.add_option("--from", place->folder, "Folder holding the saved copies");
    auto* drive =
        command.add_option("--drive", place->drive, kDriveOptionHelp)->check(CLI::IsMember({"A", "B"}));
    // Together with the test in the callback this leaves exactly one source: both options at once
    // are barred here, neither is caught there.
    from->excludes(drive);
    command.add_flag("--yes", *yes, "Overprint the current files (without it nothing is restored)");
    command.footer(
        std::string(
            "The folder must hold the competition, courses.qvl and settings.qvl with sound lengths; "
            "otherwise nothing is changed. The files are replaced in the order competition, course file, "
            "settings file.") +
        std::string(kDrivesHelp));
    command.callback([&context, competition, place, yes] {
        // No single option can be marked required when either will do, so the callback throws
        // CLI11's own error for a missing option, which is reported like other mistakes in the
        // command line.
        if (place->folder.empty() && place->drive.empty()) {
            throw CLI::RequiredError("--from DIR or --drive A|B");
        }
        // The --yes flag is passed on rather than tested here; it starts as false, so leaving it
        // out never counts as consent.
        RunBackupCommand(context, BackupMode::Restore, *competition, *place, *yes);
    });
}

const RegisterCommand kRestore("restore", "Restore a competition, the course file and the settings file",
                               SetUpRestore);

}  // namespace
}  // namespace quorvel::cli
