/*
 * Finds the mounted removable disks by matching the mount table against a list of parent folders.
 * DefaultMediaPlaces supplies that list, MountedMedia reads the table and keeps the mount points
 * lying directly in a listed folder, and MediaFoldersText words the same list for a message.
 * Nothing is cached, so every call of MountedMedia shows the table as it stands then.
 */
#include "core/data/removable_media.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// The mount table writes a space, a tab, a newline and a backslash in a path as \040, \011, \012, \134.
std::string DecodeMountPath(const std::string& field)
{
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; without three octal digits there, it is
        // copied as it stands.
        const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                           std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                                       [](char c) { return c >= '0' && c <= '7'; });
        if (octal) {
            // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, the space.
            path += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return path;
}

}  // namespace

MediaPlaces DefaultMediaPlaces()
{
    MediaPlaces places;
    // Without a named account the two personal folders are left out and /media alone remains.
    if (const passwd* account = ::getpwuid(::geteuid());
        account != nullptr && account->pw_name != nullptr && *account->pw_name != '\0') {
        // Copied because getpwuid returns a pointer to storage that a later call may overwrite.
        const std::string name = account->pw_name;
        places.folders.push_back(fs::path("/run/media") / name);
        places.folders.push_back(fs::path("/media") / name);
    }
    places.folders.emplace_back("/media");
    return places;
}

std::vector<fs::path> MountedMedia(const MediaPlaces& places)
{
    // Folders and mount points are both normalised, because the comparison below goes by the
    // path's text.
    std::vector<fs::path> folders;
    for (const auto& folder : places.folders) {
        folders.push_back(folder.lexically_normal());
    }
    std::vector<fs::path> media;
    std::ifstream table(places.mountTable);
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        // A line with fewer than two fields names no mount point. A table that cannot be opened
        // yields no lines, hence no disks.
        if (!(fields >> device >> mountPoint)) {
            continue;
        }
        const fs::path point = fs::path(DecodeMountPath(mountPoint)).lexically_normal();
        // A disk lies directly in a folder; /media/pat itself is no disk even though it lies in /media.
        const auto has = [&folders](const fs::path& folder) {
            return std::find(folders.begin(), folders.end(), folder) != folders.end();
        };
        // A mount point can stand in the table more than once, when one file system is mounted
        // over another; it is listed once.
        if (has(point.parent_path()) && !has(point) &&
            std::find(media.begin(), media.end(), point) == media.end()) {
            media.push_back(point);
        }
    }
    std::sort(media.begin(), media.end());
    return media;
}

std::string MediaFoldersText(const MediaPlaces& places)
{
    std::string text;
    for (std::size_t i = 0; i < places.folders.size(); ++i) {
        if (i > 0) {
            // With three folders, the second gets ", " before it and the third " or ".
            text += i + 1 == places.folders.size() ? " or " : ", ";
        }
        text += places.folders[i].string();
    }
    return text;
}

}  // namespace quorvel
