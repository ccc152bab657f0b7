#include "core/data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/data/data_folder.h"

namespace quorvel {

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder)
{
    const std::filesystem::path lockPath = folder / std::string(kLockFileName);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Error{ErrorCode::Io,
                     "Cannot lock the data folder " + folder.string() + ": " + std::strerror(errno)};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return Error{ErrorCode::Locked, kAlreadyActivatedMessage};
        }
        return Error{ErrorCode::Io,
                     "Cannot lock the data folder " + folder.string() + ": " + std::strerror(err)};
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace quorvel
