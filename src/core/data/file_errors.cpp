/*
 * Turns errno values into errors and wording a user can understand. Writing and reading have
 * separate mappings, since the same number calls for different words and reasons in each. Numbers
 * without a case of their own become a disk error whose message ends in the plain text for that
 * number. Messages show only the file name, not its folder.
 */
#include "core/data/file_errors.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "core/data/data_files.h"

namespace quorvel {

// `shown` is the path the user knows, used only for its name. For example, ENOSPC on "data/a.db"
// gives "No space left to save a.db" with the reason DiskFull.
Error WriteError(const std::filesystem::path& shown, int errorNumber, bool creatingInFolder)
{
    const std::string name = shown.filename().string();
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {ErrorCode::Io, fmt::format("No space left to save {}", name), Reason::DiskFull};
        case EROFS:
            return {ErrorCode::Io, fmt::format("The disk is read-only: {} cannot be saved", name),
                    Reason::ReadOnlyFolder};
        case EACCES:
        case EPERM:
            // The same number comes back whether the folder refuses a new file or the file itself
            // refuses writing; only the caller knows which was tried.
            if (creatingInFolder) {
                return {ErrorCode::Io, fmt::format("The folder of {} is read-only: it cannot be saved", name),
                        Reason::ReadOnlyFolder};
            }
            return {ErrorCode::Io, fmt::format("No permission to save {}", name), Reason::PermissionDenied};
        case ENOENT:
        case ENOTDIR:
            return {ErrorCode::NotFound, kWrongPathMessage, Reason::PathNotFound};
        case EBUSY:
        case ETXTBSY:
            return {ErrorCode::Io, fmt::format("{} is in use by another program: it cannot be saved", name),
                    Reason::FileInUse};
        default:
            return {
                ErrorCode::Io,
                fmt::format("The disk reported an error saving {}: {}", name, PlainSystemText(errorNumber)),
                Reason::DiskError};
    }
}

// The texts are fragments without a capital or full stop, because callers put them after a colon
// in a longer sentence.
std::string PlainSystemText(int errorNumber)
{
    switch (errorNumber) {
        case ENOENT:
            return "it is not there";
        case ENOTDIR:
            return "a part of the path is a file, not a folder";
        case EACCES:
        case EPERM:
            return "your account may not use it";
        case EROFS:
            return "the disk is read-only";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case EIO:
            return "the disk failed to read or write";
        case ENOMEDIUM:
            return "there is no disk in the drive";
        case ENODEV:
        case ENXIO:
            return "the device is not connected";
        case EBUSY:
        case ETXTBSY:
            return "another program is using it";
        case ENAMETOOLONG:
            return "the name is too long";
        case ELOOP:
            return "it is a link that leads round in a circle";
        case EMFILE:
        case ENFILE:
            return "too many files are open";
        case ENOMEM:
            return "the computer is out of memory";
        default:
            // The system's own wording is kept in brackets, so that a rare fault can still be told
            // apart.
            return fmt::format("the system reported a fault ({})", std::strerror(errorNumber));
    }
}

Error ReadError(const std::filesystem::path& shown, int errorNumber)
{
    const std::string name = shown.filename().string();
    switch (errorNumber) {
        case EACCES:
        case EPERM:
            return {ErrorCode::Io, fmt::format("No permission to read {}", name), Reason::PermissionDenied};
        case ENOENT:
        case ENOTDIR:
        // A folder where a file was expected is reported as a wrong path, like a missing file.
        case EISDIR:
            return {ErrorCode::NotFound, kWrongPathMessage, Reason::PathNotFound};
        default:
            return {
                ErrorCode::Io,
                fmt::format("The disk reported an error reading {}: {}", name, PlainSystemText(errorNumber)),
                Reason::DiskError};
    }
}

// Takes no errno, as it serves a refusal decided before any write was tried. Its reason
// ReadOnlyFile differs from the ReadOnlyFolder and PermissionDenied that a failed write gives.
Error ReadOnlyFileError(const std::filesystem::path& shown)
{
    return {ErrorCode::Io, fmt::format("{} is read-only: it was not changed", shown.filename().string()),
            Reason::ReadOnlyFile};
}

}  // namespace quorvel
