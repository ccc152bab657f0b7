#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel {

// Where the removable disks are looked for: the table of mounted file systems and the folders the
// desktop mounts such disks in. Each disk is a mount point lying directly in one of the folders.
struct MediaPlaces {
    std::filesystem::path mountTable = "/proc/mounts";
    std::vector<std::filesystem::path> folders;
};

// The desktop's folders for the account the program runs as: /run/media/<account> and
// /media/<account>, where the desktop mounts a disk under the owner's name, and /media, where some
// systems mount it under its label alone. The account is looked up by the user id; the USER variable
// may be unset or name someone else.
MediaPlaces DefaultMediaPlaces();

// The mounted disks, sorted by mount point: the first is the " A: Drive", the second the " B: Drive".
std::vector<std::filesystem::path> MountedMedia(const MediaPlaces& places);

// "/run/media/pat, /media/pat or /media": the folders, for a message saying where no disk was found.
std::string MediaFoldersText(const MediaPlaces& places);

}  // namespace quorvel
