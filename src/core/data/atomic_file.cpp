#include "core/data/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

#include "core/common/large_buffer.h"
#include "core/common/worker_threads.h"
#include "core/data/file_change.h"
#include "core/data/file_errors.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace {

WriteStepHook& Hook()
{
    static WriteStepHook hook;
    return hook;
}

}  // namespace

void SetWriteStepHook(WriteStepHook hook)
{
    Hook() = std::move(hook);
}

int RunStep(WriteStep step, const std::filesystem::path& file)
{
    const auto& hook = Hook();
    return hook ? hook(step, file) : 0;
}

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

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    FileChange change;
    change.Put(path, Bytes(bytes.begin(), bytes.end()));
    return change.Commit(path.has_parent_path() ? path.parent_path() : ".");
}

namespace {

// Reads from `offset` until `room` is full or the file ends; `filled` is how much was there.
int ReadInto(int fd, std::span<std::uint8_t> room, off_t offset, std::size_t& filled)
{
    filled = 0;
    while (filled < room.size()) {
        const ssize_t got =
            ::pread(fd, room.data() + filled, room.size() - filled, offset + static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return 0;
}

// The same into `out`, which is shrunk to what was there.
int ReadInto(int fd, Bytes& out, off_t offset)
{
    std::size_t filled = 0;
    const int err = ReadInto(fd, out, offset, filled);
    out.resize(filled);
    return err;
}

// A buffer for the pieces of a file, reused from piece to piece. It is not cleared first: every byte
// handed on has just been read into it, and clearing would only touch fresh memory the read touches
// anyway.
std::unique_ptr<std::uint8_t[]> PieceBuffer(std::size_t pieceSize)
{
    return std::make_unique_for_overwrite<std::uint8_t[]>(pieceSize);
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
    Bytes content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    AdviseHugePages(content.data(), content.capacity());
    PopulateInParallel(content.data(), content.capacity());
    content.resize(static_cast<std::size_t>(info.st_size));
    if (const int err = ReadInto(fd.get(), content, 0); err != 0) {
        return ReadError(path, err);
    }
    // Looking past the end takes a small buffer first: a large one would be fresh memory that the
    // system clears on every read of a small file (the settings and courses at every start).
    for (std::size_t room = 256;; room = 65536) {
        Bytes more(room);
        if (const int err = ReadInto(fd.get(), more, static_cast<off_t>(content.size())); err != 0) {
            return ReadError(path, err);
        }
        if (more.empty()) {
            return content;
        }
        content.insert(content.end(), more.begin(), more.end());
    }
}

Status ReadFileInPieces(const std::filesystem::path& path, std::size_t pieceSize,
                        const std::function<void(std::span<const std::uint8_t>)>& take, std::uint64_t from)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT ? success() : Status(ReadError(path, errno));
    }
    const auto buffer = PieceBuffer(pieceSize);
    for (auto offset = static_cast<off_t>(from);; offset += static_cast<off_t>(pieceSize)) {
        const std::span<std::uint8_t> room(buffer.get(), pieceSize);
        std::size_t filled = 0;
        if (const int err = ReadInto(fd.get(), room, offset, filled); err != 0) {
            return ReadError(path, err);
        }
        if (filled == 0) {
            return success();
        }
        take(room.first(filled));
        if (filled < pieceSize) {
            return success();
        }
    }
}

Status ReadFileStartAtOnce(
    const std::filesystem::path& path, std::uint64_t length, std::size_t pieceSize, unsigned parts,
    const std::function<void(std::uint64_t offset, std::span<const std::uint8_t>)>& take)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return ReadError(path, errno);
    }
    const std::uint64_t pieces = (length + pieceSize - 1) / pieceSize;
    // Each thread takes the next piece nobody has taken, so that a thread slowed by the rest of the
    // machine holds up no share of its own.
    std::atomic<std::uint64_t> nextPiece{0};
    std::vector<int> errors(parts, 0);
    RunTasks(parts, parts, [&](std::size_t part) {
        const auto buffer = PieceBuffer(pieceSize);
        for (std::uint64_t n = nextPiece++; n < pieces; n = nextPiece++) {
            const std::uint64_t offset = n * pieceSize;
            const std::span<std::uint8_t> room(
                buffer.get(), static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
            std::size_t filled = 0;
            int err = ReadInto(fd.get(), room, static_cast<off_t>(offset), filled);
            if (err == 0 && filled < room.size()) {
                err = EIO;  // the file was cut meanwhile
            }
            if (err != 0) {
                errors[part] = err;
                nextPiece = pieces;  // the others stop after their piece
                return;
            }
            take(offset, room);
        }
    });
    for (const int err : errors) {
        if (err != 0) {
            return ReadError(path, err);
        }
    }
    return success();
}

Result<Bytes> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t length)
{
    Bytes range;
    if (auto read = FileRanges(path).Read(offset, length, range); !read) {
        return read.error();
    }
    return range;
}

FileRanges::FileRanges(const std::filesystem::path& path)
    : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), openError_(fd_.get() < 0 ? errno : 0)
{
}

Status FileRanges::Read(std::uint64_t offset, std::size_t length, Bytes& into) const
{
    if (fd_.get() < 0) {
        into.clear();
        return openError_ == ENOENT ? success() : ReadError(path_, openError_);
    }
    into.resize(length);
    if (const int err = ReadInto(fd_.get(), into, static_cast<off_t>(offset)); err != 0) {
        return ReadError(path_, err);
    }
    return success();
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
