#pragma once

#include <cstdint>
#include <vector>

#include "core/data/byte_layout.h"

namespace quorvel {

// The new content of a file told from the content it has now: runs of its present bytes, kept, and
// new bytes between them, in order. A change to a few records of a large file then writes those
// records and copies the rest of the file on the disk's side, without reading it into memory.
class FileEdit {
public:
    struct Piece {
        bool kept = false;
        std::uint64_t offset = 0;  // a kept run: where it is in the present file
        std::uint64_t length = 0;
        Bytes bytes;  // new bytes
    };

    // Bytes [offset, offset + length) of the file as it is now.
    FileEdit& Keep(std::uint64_t offset, std::uint64_t length);
    FileEdit& Add(Bytes bytes);

    const std::vector<Piece>& pieces() const { return pieces_; }

    // Whether it is new bytes alone (possibly none): nothing of the present file is kept.
    bool AllNew() const;

private:
    std::vector<Piece> pieces_;
};

}  // namespace quorvel
