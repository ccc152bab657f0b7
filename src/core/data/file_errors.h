#pragma once

#include <filesystem>
#include <string>

#include "core/common/result.h"

namespace quorvel {

// The message and reason for a failed write of the file `shown` (the name the user knows it by):
// a full disk, a read-only folder, a denied permission, a disk error, or a folder that is not there
// ("Wrong Path! ..."). `creatingInFolder` says the failure came while making a new file in its folder.
Error WriteError(const std::filesystem::path& shown, int errorNumber, bool creatingInFolder = false);

// What the system's error number means, in words a user reads: "the disk is full". Lower case, to
// follow a colon.
std::string PlainSystemText(int errorNumber);

// The same for reading the file.
Error ReadError(const std::filesystem::path& shown, int errorNumber);

// A data file whose write permission is off is left alone.
Error ReadOnlyFileError(const std::filesystem::path& shown);

}  // namespace quorvel
