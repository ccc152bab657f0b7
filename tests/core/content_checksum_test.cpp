// The check an intent file carries of each new file: the same however the bytes arrive, different for
// different bytes, and the same for a file read back.

#include "core/data/content_checksum.h"

#include <gtest/gtest.h>

#include "core/data/byte_layout.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

Bytes Counting(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    return bytes;
}

TEST(ContentChecksum, BytesGivenInPiecesCountAsGivenWhole)
{
    const Bytes bytes = Counting(1000);
    const std::uint64_t whole = ChecksumOf(bytes);
    for (const auto& cuts :
         {std::vector<std::size_t>{1}, {31, 32, 33}, {5, 6, 7, 8, 100}, {64, 999}, {500}}) {
        ContentChecksum pieces;
        std::size_t from = 0;
        for (const std::size_t cut : cuts) {
            pieces.Add(std::span(bytes).subspan(from, cut - from));
            from = cut;
        }
        pieces.Add(std::span(bytes).subspan(from));
        EXPECT_EQ(pieces.Value(), whole) << cuts.front();
    }
}

TEST(ContentChecksum, TellsApartBytesThatDiffer)
{
    const Bytes bytes = Counting(100);
    Bytes changed = bytes;
    changed[77] ^= 1;
    Bytes longer = bytes;
    longer.push_back(0);
    Bytes swapped = bytes;
    std::swap(swapped[0], swapped[8]);  // two words of one block
    for (const Bytes& other : {changed, longer, swapped, Bytes(bytes.begin(), bytes.end() - 1), Bytes{}}) {
        EXPECT_NE(ChecksumOf(other), ChecksumOf(bytes)) << other.size();
    }
}

TEST(ContentChecksum, AFileReadsAsItsBytesInEitherKind)
{
    test::TempFolder folder;
    const Bytes bytes = Counting(3 * 1024 * 1024 + 5);  // several pieces of reading
    test::WriteBytes(folder / "A.REC", bytes);
    EXPECT_EQ(ChecksumOfFile(folder / "A.REC", ChecksumKind::Lanes), ChecksumOf(bytes));
    ByteChecksum bytewise;
    bytewise.Add(bytes);
    EXPECT_EQ(ChecksumOfFile(folder / "A.REC", ChecksumKind::Bytewise), bytewise.Value());
    EXPECT_FALSE(ChecksumOfFile(folder / "missing", ChecksumKind::Lanes).has_value());
}

}  // namespace
}  // namespace quorvel
