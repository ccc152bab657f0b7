#pragma once

#include <filesystem>

#include "core/common/result.h"

namespace quorvel {

inline constexpr const char* kAlreadyActivatedMessage = "Program Already Activated!";

// One copy of the program per data folder. The lock is an flock on a file in the folder, which the
// kernel releases when the process ends, however it ends.
class FolderLock {
public:
    // Refuses with "Program Already Activated!" (ErrorCode::Locked) while another process holds it.
    static Result<FolderLock> Acquire(const std::filesystem::path& folder);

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
