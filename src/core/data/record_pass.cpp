#include "core/data/record_pass.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/data/file_errors.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace {

constexpr std::size_t kPieceBytes = 128 << 10;

}  // namespace

Result<std::uint64_t> ForEachRecord(const std::filesystem::path& path, std::size_t recordLength,
                                    const RecordVisit& visit)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return std::uint64_t{0};
        }
        return ReadError(path, errno);
    }
    std::vector<std::uint8_t> piece(std::max<std::size_t>(1, kPieceBytes / recordLength) * recordLength);
    std::size_t held = 0;  // bytes of the piece read and not yet visited: the start of a record
    std::size_t number = 0;
    for (;;) {
        const ssize_t got = ::read(fd.get(), piece.data() + held, piece.size() - held);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadError(path, errno);
        }
        if (got == 0) {
            return std::uint64_t{held};
        }
        held += static_cast<std::size_t>(got);
        const std::size_t whole = held / recordLength;
        for (std::size_t i = 0; i < whole; ++i) {
            visit(piece.data() + i * recordLength, ++number);
        }
        held -= whole * recordLength;
        std::memmove(piece.data(), piece.data() + whole * recordLength, held);
    }
}

}  // namespace quorvel
