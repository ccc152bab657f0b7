// The dump command's document, byte for byte: every file kind, and a player record whose numbers and
// texts sit at the edges of what JSON and the number formatting must handle.

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "golden.h"

namespace quorvel {
namespace {

using test::MatchesGolden;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::TestData;
using test::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

template <class T>
void Put(Bytes& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);  // the test machines are little-endian
}

void PutText(Bytes& bytes, std::size_t offset, const std::string& text)
{
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

// The known-values player with numbers that JSON cannot hold (NaN, infinities), whole numbers kept in a
// Single or a Double, the largest, smallest and subnormal values, and texts with quotes, backslashes,
// control characters and the Windows-1252 letters above 0x7F (the undefined 0x81 included).
Bytes EdgeValuesPlayer()
{
    Bytes b = ReadBytes(TestData("known-values-player.rec"));
    PutText(b, 0, std::string("A\"B\\C/D\tE\x01\x1f\x7f\x80\x81\x9f\xe9\xff\n\r\b\f", 21));
    Put(b, 30, std::numeric_limits<float>::quiet_NaN());  // handicapIndex
    Put(b, 80, -0.0);                                     // grossScore
    Put(b, 124, 1e15);                                    // netScore
    const float singles[] = {std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             6.6467647e-18F,
                             1e-5F,
                             1e-4F,
                             78.0F,
                             -3.5F,
                             1e10F,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::denorm_min(),
                             0.1F,
                             123456.79F,
                             -0.0F,
                             16777216.0F,
                             1e15F,
                             1.3531563e-06F,
                             -1.0070569e20F,
                             std::numeric_limits<float>::min(),
                             0.3F,
                             99.95F};
    for (std::size_t i = 0; i < std::size(singles); ++i) {
        Put(b, 172 + 4 * i, singles[i]);  // histDiff
    }
    const double doubles[] = {1e-5,
                              1e-4,
                              123456789012345.6,
                              1e16,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              0.1 + 0.2,
                              1e21,
                              999999999999999.0,
                              -999999999999999.0,
                              9007199254740993.0,
                              1e-300,
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity(),
                              2.5e-308,
                              72.0,
                              -72.5,
                              1.0 / 3.0,
                              6.6467647000000004e-18,
                              5e-324,
                              1e100,
                              12345678.9,
                              0.000123,
                              -1e-7,
                              3.0e15,
                              100.0};
    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        Put(b, 580 + 8 * i, doubles[i]);  // seasonGross
    }
    PutText(b, 252,
            std::string("1\0"
                        "2-01-2",
                        8));                      // histDate 1 with a NUL inside
    PutText(b, 260, std::string("        ", 8));  // histDate 2 blank
    Put(b, 42, std::int16_t{-32768});             // gamesPlayed
    Put(b, 44, std::int16_t{32767});              // holeScore 1
    return b;
}

struct DumpCase {
    std::string fileName;
    Bytes content;
    std::string golden;
};

// Each document is compared with the one the command wrote before it was rebuilt as a streaming
// writer; a change of the document is a change for every script that reads it.
TEST(CliDump, DocumentIsByteForByteAsBefore)
{
    const Bytes player = ReadBytes(TestData("known-values-player.rec"));
    Bytes twoPlayers = player;
    const Bytes edge = EdgeValuesPlayer();
    twoPlayers.insert(twoPlayers.end(), edge.begin(), edge.end());
    twoPlayers.insert(twoPlayers.end(), {0x55, 0x66, 0x77});  // trailing bytes
    const std::string description = "Spring league\r\n\"Thursday\" nines \\ \xe9t\xe9 \x80\x01\tend";
    const std::vector<DumpCase> cases = {
        {"LEAGUE.REC", twoPlayers, "dump_players.json"},
        {"EMPTY.REC", {}, "dump_no_players.json"},
        {"PART.REC", Bytes(player.begin(), player.begin() + 100), "dump_only_trailing_bytes.json"},
        {"Courses.qvl", ReadBytes(TestData("known-values-course.qvl")), "dump_courses.json"},
        {"Settings.qvl", ReadBytes(TestData("known-values-settings.qvl")), "dump_settings.json"},
        {"Descr.qvl", Bytes(description.begin(), description.end()), "dump_description.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        TempFolder folder;
        WriteBytes(folder / c.fileName, c.content);
        const auto run = RunCli(folder.path(), {"dump", c.fileName});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(MatchesGolden(run.out, c.golden));
    }
}

// `count` players that take turns being the two of dump_players.json, and its three trailing bytes.
Bytes AlternatingLeague(std::size_t count)
{
    const Bytes known = ReadBytes(TestData("known-values-player.rec"));
    const Bytes edge = EdgeValuesPlayer();
    Bytes league;
    for (std::size_t i = 0; i < count; ++i) {
        const Bytes& player = i % 2 == 0 ? known : edge;
        league.insert(league.end(), player.begin(), player.end());
    }
    league.insert(league.end(), {0x55, 0x66, 0x77});
    return league;
}

// The document of `count` records that take turns being the two of dump_players.json, made from that
// file's text: its head, its two records renumbered in turn, its tail.
std::string AlternatingDocument(std::size_t count)
{
    const Bytes bytes = ReadBytes(test::GoldenPath("dump_players.json"));
    const std::string golden(bytes.begin(), bytes.end());
    const auto opening = [](std::size_t number) {
        return "    {\n      \"number\": " + std::to_string(number) + ",\n";
    };
    const std::size_t first = golden.find(opening(1));
    const std::size_t second = golden.find(opening(2));
    const std::size_t tail = golden.find("\n  ],\n  \"trailingBytes\"");
    const std::string bodies[2] = {
        golden.substr(first + opening(1).size(), second - 2 - first - opening(1).size()),  // less ",\n"
        golden.substr(second + opening(2).size(), tail - second - opening(2).size())};
    std::string document = golden.substr(0, first);
    for (std::size_t number = 1; number <= count; ++number) {
        document += (number > 1 ? ",\n" : "") + opening(number) + bodies[(number - 1) % 2];
    }
    return document + golden.substr(tail);
}

// A large file is formatted in blocks, on several cores where there are several: the document is the
// same record for record, on one core or many, with the blocks' edges anywhere in it.
TEST(CliDump, LargeFileIsOneDocumentInFileOrder)
{
    constexpr std::size_t kRecords = 1201;
    TempFolder folder;
    WriteBytes(folder / "LEAGUE.REC", AlternatingLeague(kRecords));
    const std::string expected = AlternatingDocument(kRecords);
    for (const std::string cores : {"", "taskset -p -c 0 $BASHPID >/dev/null;"}) {
        SCOPED_TRACE(cores);
        const auto run = RunCli(folder.path(), {"dump", "LEAGUE.REC"}, cores);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out == expected) << test::FirstDifference(expected, run.out);
    }
}

// A reader that has seen enough (head) ends a large dump at once and quietly, as the system ends any
// writer to a closed pipe; where that signal is ignored, the failed write is the reason given.
TEST(CliDump, ReaderThatStopsEarlyEndsTheDump)
{
    TempFolder folder;
    WriteBytes(folder / "LEAGUE.REC", AlternatingLeague(1201));
    const struct {
        std::string shell;
        int exitCode;
        std::string err;
    } cases[] = {
        {"", 128 + SIGPIPE, ""},
        {"trap '' PIPE;", 1, "The output could not be written: the system reported a fault (Broken pipe)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell);
        const auto run =
            RunCli(folder.path(), {"dump", "LEAGUE.REC"}, c.shell + "exec > >(head -c 1000 >/dev/null);");
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
    }
}

// A file copied from another system may have a name in Windows-1252; its dump is still JSON, with
// U+FFFD for the byte that is not UTF-8 (it used to end the program).
TEST(CliDump, FileNameThatIsNotUtf8)
{
    TempFolder folder;
    const std::string name = "x\xe9.qvl";
    WriteBytes(folder / name, ReadBytes(TestData("known-values-course.qvl")));
    const auto run = RunCli(folder.path(), {"dump", name, "--kind", "courses"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["file"], "x\uFFFD.qvl");
    EXPECT_EQ(json["records"][0]["courseName"], "PINE VALLEY WHITE");
}

}  // namespace
}  // namespace quorvel
