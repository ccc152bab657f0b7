#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/removable_media.h"
#include "core/data/settings_record.h"

namespace quorvel {

// Messages of the backup window.
inline constexpr const char* kNoCompetitionFileMessage = "No Competition File";
inline constexpr const char* kNoTournamentFileSelectedMessage = "No Tournament File Selected!";
inline constexpr const char* kDeviceUnavailableQuestion = "Device Unavailable! Continue? ";
inline constexpr const char* kFileNetworkedMessage = "File Networked. Exit Other Program!";
inline constexpr const char* kDiskNotReadyQuestion = "Disk Not Ready! Continue?";
inline constexpr const char* kDriveUnavailableQuestion = "Drive Unavailable! Continue?";
inline constexpr const char* kOverprintQuestion = "This will overprint your current files!";
inline constexpr const char* kAreYouSureQuestion = "Are You Sure?";

enum class BackupMode { Save, Restore };

// " A: Drive" and " B: Drive" are the first and the second removable disk mounted (see MountedMedia);
// " Other" is the folder typed in the path box.
enum class BackupDrive { A, B, Other };

// "Backup Files" or "Restore Files".
std::string BackupCaption(BackupMode mode);

struct BackupRequest {
    BackupMode mode = BackupMode::Save;
    BackupDrive drive = BackupDrive::A;
    std::string otherPath;     // the path box, used with BackupDrive::Other
    std::string compFileName;  // the open competition; empty when none is open
    MediaPlaces media;         // where the disks of " A: Drive" and " B: Drive" are looked for
};

// Why one copy failed, in the classes the window answers differently.
enum class CopyFailure {
    BadFileName,
    DeviceUnavailable,
    FileInUse,       // another program holds the file: "File Networked. Exit Other Program!"
    ReadOnlyFolder,  // the folder, or its disk, cannot be written
    DiskNotReady,
    PathNotFound,
    Other
};

CopyFailure ClassifyCopyError(int errorNumber);

// A question of the window (OK/Cancel); answering true (OK) goes ahead.
struct BackupQuestion {
    std::string text;
    std::string title;
};
using BackupAsk = std::function<bool(const BackupQuestion&)>;

// What the program works on after the command: the files reopened as at start-up, the competition
// opened again and its course setting read.
struct ReopenedData {
    SettingsRecord settings;
    int courseCount = 0;
    int playerCount = 0;
    int compCourseNo = 0;
    CourseRecord courseRec;  // cleared when no setting is attached or it does not exist
};

struct BackupOutcome {
    std::vector<std::filesystem::path>
        copied;                            // the files written, in order (none when a restore was undone)
    std::vector<std::string> skipped;      // files whose copy failed and the user went on
    bool cancelled = false;                // the user answered Cancel
    std::optional<Error> error;            // the command ended at this message
    std::optional<ReopenedData> reopened;  // absent only after "No Competition File"

    // Every file was copied.
    bool complete() const { return !cancelled && !error && skipped.empty() && copied.size() == 3; }
};

// "&Continue". Save copies the course file, the settings file and the open competition to the folder;
// Restore asks its two questions, checks that the folder holds all three files with sound lengths and
// then replaces the competition, the course file and the settings file, each atomically; when it ends
// before the last of them, the files it already replaced are put back as they were. A copy that
// fails for want of the device, the disk or the path asks whether to go on without it; a folder that
// cannot be written, a file in use or any other failure ends the command with a message in plain words. "No
// Competition File" ends it at once.
BackupOutcome RunBackup(const DataFolder& folder, const BackupRequest& request, const BackupAsk& ask);

// The reopening that follows every backup or restore.
Result<ReopenedData> ReopenAfterBackup(const DataFolder& folder, std::string_view compFileName);

}  // namespace quorvel
