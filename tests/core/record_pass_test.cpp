// A reading command's pass over the records of a file: every whole record once, in order, with its
// number, across the pieces the file is read in; the bytes after the last whole record counted.

#include "core/data/record_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "temp_folder.h"

namespace quorvel {
namespace {

using test::TempFolder;
using test::WriteBytes;

struct Visited {
    std::vector<std::size_t> numbers;
    bool wholeRecordsIntact = true;
};

Visited Pass(const std::filesystem::path& path, std::size_t length, Result<std::uint64_t>& trailing)
{
    Visited visited;
    trailing = ForEachRecord(path, length, [&](const std::uint8_t* record, std::size_t number) {
        visited.numbers.push_back(number);
        for (std::size_t i = 0; i < length; ++i) {
            visited.wholeRecordsIntact &= record[i] == static_cast<std::uint8_t>(number * 7 + i);
        }
    });
    return visited;
}

TEST(RecordPass, VisitsEveryWholeRecordOnceAcrossThePiecesOfTheFile)
{
    // Records of 1,346 bytes and of a megabyte and a little (longer than a piece), and files of none, one and
    // many records, with and without bytes after the last whole one.
    struct Case {
        std::size_t length;
        std::size_t records;
        std::size_t trailing;
    };
    for (const Case c : {Case{1346, 0, 0}, Case{1346, 0, 100}, Case{1346, 1, 0}, Case{1346, 2000, 7},
                         Case{(1 << 20) + 3, 2, 5}, Case{117, 9000, 116}}) {
        SCOPED_TRACE(::testing::Message() << c.length << " x " << c.records << " + " << c.trailing);
        std::vector<std::uint8_t> bytes;
        for (std::size_t n = 1; n <= c.records; ++n) {
            for (std::size_t i = 0; i < c.length; ++i) {
                bytes.push_back(static_cast<std::uint8_t>(n * 7 + i));
            }
        }
        bytes.insert(bytes.end(), c.trailing, 0xEE);
        TempFolder folder;
        WriteBytes(folder / "LEAGUE.REC", bytes);

        Result<std::uint64_t> trailing = std::uint64_t{0};
        const Visited visited = Pass(folder / "LEAGUE.REC", c.length, trailing);
        ASSERT_TRUE(trailing) << trailing.error().message;
        EXPECT_EQ(*trailing, c.trailing);
        ASSERT_EQ(visited.numbers.size(), c.records);
        for (std::size_t n = 1; n <= c.records; ++n) {
            EXPECT_EQ(visited.numbers[n - 1], n);
        }
        EXPECT_TRUE(visited.wholeRecordsIntact);
    }
}

TEST(RecordPass, MissingFileHasNoRecordsAndAnUnreadableOneIsAnError)
{
    TempFolder folder;
    Result<std::uint64_t> trailing = std::uint64_t{1};
    EXPECT_TRUE(Pass(folder / "NONE.REC", 1346, trailing).numbers.empty());
    ASSERT_TRUE(trailing);
    EXPECT_EQ(*trailing, 0u);

    std::filesystem::create_directory(folder / "FOLDER.REC");
    EXPECT_TRUE(Pass(folder / "FOLDER.REC", 1346, trailing).numbers.empty());
    EXPECT_FALSE(trailing);
}

}  // namespace
}  // namespace quorvel
