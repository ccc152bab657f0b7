/*
 * Builds the ordered list of kept and new pieces that describes a file's next content, dropping
 * empty ones.
 */
#include "core/data/file_edit.h"

#include <algorithm>

namespace quorvel {

FileEdit& FileEdit::Keep(std::uint64_t offset, std::uint64_t length)
{
    if (length > 0) {
        pieces_.push_back({true, offset, length, {}});
    }
    return *this;
}

FileEdit& FileEdit::Add(Bytes bytes)
{
    if (!bytes.empty()) {
        // The length is taken first, because the move below empties `bytes`.
        const std::uint64_t length = bytes.size();
        pieces_.push_back({false, 0, length, std::move(bytes)});
    }
    return *this;
}

bool FileEdit::AllNew() const
{
    return std::none_of(pieces_.begin(), pieces_.end(), [](const Piece& piece) { return piece.kept; });
}

}  // namespace quorvel
