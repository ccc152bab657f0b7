#pragma once

#include <string>

#include "cli/cli_context.h"
#include "core/data/backup.h"

namespace quorvel::cli {

// Where "backup" and "restore" copy to or from: --to/--from DIR, or --drive A|B (the first or second
// removable medium mounted).
struct BackupPlace {
    std::string folder;
    std::string drive;
};

inline constexpr const char* kDriveOptionHelp = "A or B: the first or second removable disk mounted";

// What --help says of the drives.
inline constexpr const char* kDrivesHelp =
    " The removable disks are those mounted in /run/media/ACCOUNT, /media/ACCOUNT or /media, ACCOUNT "
    "being the user the program runs as; A is the first and B the second in the alphabetical order of "
    "their mount points.";

// Runs the backup window's "&Continue" for the competition named on the command line. The questions
// about a drive, disk or path that failed are answered "go on" (each such file is reported as not
// copied and the command ends with status 1); restore's two warnings are answered by `confirmed`.
void RunBackupCommand(CliContext& context, BackupMode mode, const std::string& competition,
                      const BackupPlace& place, bool confirmed);

}  // namespace quorvel::cli
