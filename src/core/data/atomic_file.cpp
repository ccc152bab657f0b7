#include "core/data/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quorvel {
namespace {

Error IoError(const std::filesystem::path& path, int err)
{
    return {ErrorCode::Io,
            fmt::format("Could not save {}: {}", path.filename().string(), std::strerror(err))};
}

// Applies an injected fault at `step`; returns the errno to report, or 0 to go on.
int Injected(const WriteFaults* faults, WriteStep step)
{
    if (faults == nullptr || faults->failAt != step) {
        return 0;
    }
    if (faults->dieAt) {
        std::raise(SIGKILL);
    }
    return EIO;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

int WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           const WriteFaults* faults)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string tempName = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();

    int err = Injected(faults, WriteStep::CreateTemp);
    if (err != 0) {
        return IoError(path, err);
    }
    FileDescriptor fd(::mkstemp(tempName.data()));
    if (fd.get() < 0) {
        return IoError(path, errno);
    }
    auto discardTemp = [&] { ::unlink(tempName.c_str()); };

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd.get(), mode);

    if (faults != nullptr && faults->failAt == WriteStep::Write) {
        const std::size_t partial = std::min(faults->shortWriteBytes, bytes.size());
        WriteAll(fd.get(), bytes.data(), partial);
        if (faults->dieAt) {
            std::raise(SIGKILL);
        }
        err = ENOSPC;
    } else {
        err = WriteAll(fd.get(), bytes.data(), bytes.size());
    }
    if (err == 0) {
        err = Injected(faults, WriteStep::Sync);
    }
    if (err == 0 && ::fsync(fd.get()) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = Injected(faults, WriteStep::Close);
    }
    if (err == 0 && ::close(fd.release()) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = Injected(faults, WriteStep::Rename);
    }
    if (err == 0 && ::rename(tempName.c_str(), path.c_str()) != 0) {
        err = errno;
    }
    if (err != 0) {
        discardTemp();
        return IoError(path, err);
    }

    // The new content is in place; flushing the folder makes the rename itself durable.
    err = Injected(faults, WriteStep::SyncFolder);
    if (err != 0) {
        return IoError(path, err);
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL) {
        return IoError(path, errno);
    }
    return success();
}

namespace {

Error ReadError(const std::filesystem::path& path, int err)
{
    return {ErrorCode::Io,
            fmt::format("Could not read {}: {}", path.filename().string(), std::strerror(err))};
}

// Reads from `offset` into `out` until it is full or the file ends; shrinks `out` to what was there.
int ReadInto(int fd, Bytes& out, off_t offset)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            ::pread(fd, out.data() + done, out.size() - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return 0;
}

}  // namespace

Result<Bytes> ReadWholeFile(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return Bytes{};
        }
        return ReadError(path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return ReadError(path, errno);
    }
    // One buffer of the file's size, filled in one go; a file that grows meanwhile is read to its end.
    Bytes content(static_cast<std::size_t>(info.st_size));
    if (const int err = ReadInto(fd.get(), content, 0); err != 0) {
        return ReadError(path, err);
    }
    for (;;) {
        Bytes more(65536);
        if (const int err = ReadInto(fd.get(), more, static_cast<off_t>(content.size())); err != 0) {
            return ReadError(path, err);
        }
        if (more.empty()) {
            return content;
        }
        content.insert(content.end(), more.begin(), more.end());
    }
}

Result<Bytes> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t length)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return Bytes{};
        }
        return ReadError(path, errno);
    }
    Bytes range(length);
    if (const int err = ReadInto(fd.get(), range, static_cast<off_t>(offset)); err != 0) {
        return ReadError(path, err);
    }
    return range;
}

Status EnsureFileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        return success();
    }
    return WriteFileAtomically(path, {});
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorvel
