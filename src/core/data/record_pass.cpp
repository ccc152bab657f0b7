/*
 * Splits a file of fixed-length records into its records as it is read, numbering them on across
 * pieces. A recordLength of 0 would divide by zero, so the caller must pass a real length.
 */
#include "core/data/record_pass.h"

#include <algorithm>

#include "core/data/atomic_file.h"

namespace quorvel {

namespace {

constexpr std::size_t kPieceBytes = 128 << 10;

}  // namespace

Result<std::uint64_t> ForEachRecord(const std::filesystem::path& path, std::size_t recordLength,
                                    const RecordVisit& visit)
{
    // Pieces of whole records, so only the last piece can end in part of one.
    const std::size_t pieceSize = std::max<std::size_t>(1, kPieceBytes / recordLength) * recordLength;
    std::size_t number = 0;
    std::uint64_t trailing = 0;
    const auto read = ReadFileInPieces(path, pieceSize, [&](std::span<const std::uint8_t> piece) {
        const std::size_t whole = piece.size() / recordLength;
        for (std::size_t i = 0; i < whole; ++i) {
            visit(piece.data() + i * recordLength, ++number);
        }
        // Overwritten by each piece, so the last one decides: with records of 356 bytes, a last
        // piece of 1,000 bytes holds 2 records and leaves 288.
        trailing = piece.size() - whole * recordLength;
    });
    if (!read) {
        return read.error();
    }
    return trailing;
}

}  // namespace quorvel
