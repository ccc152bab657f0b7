/*
 * Takes an flock on a file in the data folder without blocking, and tries again every 50 ms until
 * it is granted or the wait runs out. The open descriptor is the lock: FolderLock owns it, a move
 * hands it over, and closing it lets the folder go. One byte in the file tells the waiters whether
 * the desktop program or a command wrote it last.
 */
#include "core/data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "core/data/data_folder.h"
#include "core/data/file_errors.h"

namespace quorvel {

namespace {

// The holder alone writes who it is into the lock file, so that the others can tell the desktop
// program (which stays) from a command (which ends soon).
constexpr char kDesktopTag = 'D';
constexpr char kWriterTag = 'W';
constexpr std::chrono::milliseconds kPollInterval{50};

Error LockError(const std::filesystem::path& folder, int err)
{
    return Error{ErrorCode::Io,
                 "Cannot lock the data folder " + folder.string() + ": " + PlainSystemText(err),
                 err == EROFS || err == EACCES || err == EPERM ? Reason::ReadOnlyFolder : Reason::DiskError};
}

bool DesktopHoldsIt(int fd)
{
    // An empty lock file gives no byte, so it does not count as the desktop program's.
    char tag = 0;
    return ::pread(fd, &tag, 1, 0) == 1 && tag == kDesktopTag;
}

// Whether an exclusive holder is in the way (rather than readers only).
bool HeldAlone(int fd)
{
    // A shared lock is granted beside readers, so a refusal points to an exclusive holder; one
    // that is granted is dropped at once.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    return true;
}

}  // namespace

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, LockHolder holder,
                                       std::chrono::milliseconds wait)
{
    const std::filesystem::path lockPath = folder / std::string(kLockFileName);
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // Kept because the second open may overwrite errno, and the first failure is the one
        // reported.
        const int err = errno;
        // flock needs no write access, so an existing lock file in a read-only folder can still be
        // locked.
        fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (holder == LockHolder::Reader) {
                return FolderLock(-1);
            }
            return LockError(folder, err);
        }
    }
    if (fd < 0) {
        return LockError(folder, errno);
    }
    const int operation = holder == LockHolder::Reader ? LOCK_SH : LOCK_EX;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            break;
        }
        const int err = errno;
        if (err != EWOULDBLOCK) {
            ::close(fd);
            return LockError(folder, err);
        }
        // The tag stays in the file after its writer ends, so it counts only while somebody holds
        // the lock alone.
        if (HeldAlone(fd) && DesktopHoldsIt(fd)) {
            ::close(fd);
            return Error{ErrorCode::Locked, kAlreadyActivatedMessage, Reason::AlreadyActivated};
        }
        // Tested after an attempt, so even a wait of zero tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return Error{ErrorCode::Locked, kFolderBusyMessage, Reason::Busy};
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (holder != LockHolder::Reader) {
        const char tag = holder == LockHolder::Desktop ? kDesktopTag : kWriterTag;
        if (::pwrite(fd, &tag, 1, 0) != 1) {
            // A lock file that cannot take the tag still locks; the others only wait longer.
        }
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_)
{
    // Without this both objects would close the same descriptor.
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
