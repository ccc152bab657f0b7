#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"

namespace quorvel {

// File names of the data folder, spelled as new files get them.
inline constexpr std::string_view kSettingsFileName = "Settings.qvl";
inline constexpr std::string_view kCoursesFileName = "Courses.qvl";
inline constexpr std::string_view kDescriptionFileName = "Descr.qvl";
inline constexpr std::string_view kCoursesBackupName = "courses.bak";
inline constexpr std::string_view kScoresBackupName = "scores.bak";
inline constexpr std::string_view kLockFileName = ".quorvel.lock";

// The folder that holds the settings, courses and description files and the competitions.
// Names are matched as they are shown and without regard to case, so SETTINGS.QVL copied from another
// system is found, "ligué.rec" finds LIGUÉ.REC, and a name written in Windows-1252 bytes, or with its
// accents as separate marks, is found by the letters it shows.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/quorvel, else ~/.local/share/quorvel.
    static std::filesystem::path DefaultLocation();

    const std::filesystem::path& root() const { return root_; }

    // The existing file whose name matches `name` (FileNameKey), else root/name as spelled.
    std::filesystem::path Resolve(std::string_view name) const;

    // Names, as the file system holds them, of the regular files whose extension matches `extension`
    // (".rec") in any case, sorted by FileNameKey.
    std::vector<std::string> ListWithExtension(std::string_view extension) const;

    // Creates the folder when missing; refuses when it is not a folder.
    Status Prepare() const;
    // Refuses when the folder is not there or is not a folder; creates nothing.
    Status Exists() const;

private:
    std::filesystem::path root_;
};

// A typed file name must be a bare name inside the data folder: no separators, no "." or "..",
// no control characters, no device names.
Status ValidateBareName(std::string_view name);

// What a file name is matched and sorted by: the name as shown (FileNameAsUtf8), in upper case.
std::string FileNameKey(std::string_view name);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToUpperAscii(std::string_view text);

}  // namespace quorvel
