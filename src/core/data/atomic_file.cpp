#include "core/data/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>
#include <utility>
#include <vector>

#include "core/common/large_buffer.h"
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
    Bytes piece;
    for (auto offset = static_cast<off_t>(from);; offset += static_cast<off_t>(piece.size())) {
        piece.resize(pieceSize);
        if (const int err = ReadInto(fd.get(), piece, offset); err != 0) {
            return ReadError(path, err);
        }
        if (piece.empty()) {
            return success();
        }
        take(piece);
        if (piece.size() < pieceSize) {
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
    {
        std::vector<std::jthread> readers;
        for (unsigned part = 0; part < parts; ++part) {
            readers.emplace_back([&, part] {
                Bytes piece;
                for (std::uint64_t n = nextPiece++; n < pieces; n = nextPiece++) {
                    const std::uint64_t offset = n * pieceSize;
                    piece.resize(
                        static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, length - offset)));
                    const std::size_t wanted = piece.size();
                    int err = ReadInto(fd.get(), piece, static_cast<off_t>(offset));
                    if (err == 0 && piece.size() < wanted) {
                        err = EIO;  // the file was cut meanwhile
                    }
                    if (err != 0) {
                        errors[part] = err;
                        nextPiece = pieces;  // the others stop after their piece
                        return;
                    }
                    take(offset, piece);
                }
            });
        }
    }
    for (const int err : errors) {
        if (err != 0) {
            return ReadError(path, err);
        }
    }
    return success();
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
