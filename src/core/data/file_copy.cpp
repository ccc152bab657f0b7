/*
 * Copies a run of bytes between two open files and compares an open file with bytes in memory. The
 * copy is left to the kernel where it can do it, and goes on through a buffer from the point
 * reached where it cannot. Source files are read at explicit offsets, so their own position does
 * not move. Results are 0 or an errno value.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/data/file_steps.h"

namespace quorvel {

namespace {

// Reads up to `size` bytes at `offset`; returns the count or -1 with errno set.
ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t size, off_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size, offset);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

// The buffer is never larger than the run itself, and a short read just leads to another round.
int CopyByPieces(int from, off_t offset, std::uint64_t length, int to)
{
    std::vector<std::uint8_t> piece(std::min<std::uint64_t>(length, kCopyPieceSize));
    while (length > 0) {
        const ssize_t got = ReadAt(from, piece.data(), std::min<std::uint64_t>(length, piece.size()), offset);
        if (got < 0) {
            return errno;
        }
        // The source ended before `length` bytes were read, so the copy would be incomplete.
        if (got == 0) {
            return EIO;
        }
        if (const int err = WriteAll(to, piece.data(), static_cast<std::size_t>(got)); err != 0) {
            return err;
        }
        offset += got;
        length -= static_cast<std::uint64_t>(got);
    }
    return 0;
}

// The errors by which a file system says it does not copy between these files itself.
bool CopiesNotInKernel(int err)
{
    return err == ENOSYS || err == EXDEV || err == EOPNOTSUPP || err == EINVAL;
}

}  // namespace

int CopyRange(int from, std::uint64_t offset, std::uint64_t length, int to)
{
    auto at = static_cast<off_t>(offset);
    while (length > 0) {
        // The call advances `at` itself, while the null offset makes it write at the current
        // position of `to`.
        const ssize_t copied = ::copy_file_range(from, &at, to, nullptr, length, 0);
        if (copied < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (CopiesNotInKernel(errno)) {
                // `at` and `length` already count what was copied: with 4 of 10 bytes done, the
                // remaining 6 are read from `offset` + 4.
                return CopyByPieces(from, at, length, to);
            }
            return errno;
        }
        if (copied == 0) {
            return EIO;
        }
        length -= static_cast<std::uint64_t>(copied);
    }
    return 0;
}

// Only the first `bytes.size()` bytes are compared, so a longer file can still give `same`. A
// difference or an early end is no error: it returns 0 with `same` false.
int HoldsBytes(int fd, std::span<const std::uint8_t> bytes, bool& same)
{
    same = false;
    std::vector<std::uint8_t> piece(std::min(bytes.size(), kCopyPieceSize));
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t want = std::min(bytes.size() - done, piece.size());
        const ssize_t got = ReadAt(fd, piece.data(), want, static_cast<off_t>(done));
        if (got < 0) {
            return errno;
        }
        if (got == 0 || std::memcmp(piece.data(), bytes.data() + done, static_cast<std::size_t>(got)) != 0) {
            return 0;
        }
        done += static_cast<std::size_t>(got);
    }
    same = true;
    return 0;
}

}  // namespace quorvel
