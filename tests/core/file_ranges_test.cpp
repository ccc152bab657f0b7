// Reading ranges of a file opened once: what each range holds where the file ends within it or
// before it, a missing file, and a file that cannot be read.

#include <gtest/gtest.h>

#include <numeric>

#include "core/data/atomic_file.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

TEST(FileRanges, EachRangeHoldsWhatTheFileHasThere)
{
    test::TempFolder folder;
    Bytes content(25);
    std::iota(content.begin(), content.end(), std::uint8_t{1});
    test::WriteBytes(folder.path() / "LEAGUE.REC", content);
    const FileRanges file(folder.path() / "LEAGUE.REC");

    struct Case {
        std::uint64_t offset;
        std::size_t length;
        std::size_t first;  // of the bytes read, the index in the content of the first
        std::size_t count;
    };
    const Case cases[] = {
        {10, 10, 10, 10},  // inside the file
        {20, 10, 20, 5},   // the file ends within it
        {0, 3, 0, 3},      // after a longer range, into the same buffer
        {30, 5, 0, 0},     // the file ends before it
    };
    Bytes bytes;
    for (const Case& c : cases) {
        ASSERT_TRUE(file.Read(c.offset, c.length, bytes)) << c.offset;
        EXPECT_EQ(bytes, Bytes(content.begin() + static_cast<std::ptrdiff_t>(c.first),
                               content.begin() + static_cast<std::ptrdiff_t>(c.first + c.count)))
            << c.offset;
    }
}

TEST(FileRanges, MissingFileReadsAsEmptyAndUnreadableOneFails)
{
    test::TempFolder folder;
    Bytes bytes{1, 2, 3};
    ASSERT_TRUE(FileRanges(folder.path() / "NONE.REC").Read(0, 10, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(FileRanges(folder.path()).Read(0, 10, bytes));  // a folder opens but cannot be read
}

}  // namespace
}  // namespace quorvel
