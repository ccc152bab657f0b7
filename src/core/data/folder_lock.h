#pragma once

#include <chrono>
#include <filesystem>

#include "core/common/result.h"

namespace quorvel {

inline constexpr const char* kAlreadyActivatedMessage = "Program Already Activated!";
inline constexpr const char* kFolderBusyMessage =
    "Another command is using the data folder: try again in a moment";

// Who holds the folder: commands that only read share it; a command that changes files and the
// desktop program hold it alone.
enum class LockHolder { Reader, Writer, Desktop };

// How long a command waits for the others to finish before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{3000};

// The lock of a data folder: an flock on a file in the folder, which the kernel releases when the
// process ends, however it ends.
class FolderLock {
public:
    // Waits up to `wait` while other commands hold the folder. Refuses with "Program Already
    // Activated!" (Reason::AlreadyActivated) at once while the desktop program holds it, and with
    // kFolderBusyMessage (Reason::Busy) when the wait ends. A reader of a folder that cannot hold a
    // lock file (read-only) gets a lock that holds nothing: nobody can change such a folder.
    static Result<FolderLock> Acquire(const std::filesystem::path& folder, LockHolder holder,
                                      std::chrono::milliseconds wait = kLockWait);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace quorvel
