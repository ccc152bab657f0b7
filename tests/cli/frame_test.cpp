// The frame of quorvel-cli: exit statuses, the data folder, the lock, and the dump command.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/data/data_files.h"
#include "core/data/folder_lock.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::TestData;
using test::WriteBytes;

TEST(CliFrame, ExitStatusesForHelpVersionAndUsageErrors)
{
    TempFolder folder;
    EXPECT_EQ(RunCli(folder.path(), {"--help"}).exitCode, 0);
    const auto version = RunCli(folder.path(), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("quorvel-cli 2."), std::string::npos);
    EXPECT_EQ(RunCli(folder.path(), {}).exitCode, 2);
    EXPECT_EQ(RunCli(folder.path(), {"no-such-command"}).exitCode, 2);
    EXPECT_EQ(RunCli(folder.path(), {"dump"}).exitCode, 2);
    // Neither x.rec here nor Settings.qvl below exists, and a missing file would give 1. The 2
    // shows that the bad value is refused before the file is looked for; 30 February has the right
    // form but is no date.
    EXPECT_EQ(RunCli(folder.path(), {"dump", "x.rec", "--kind", "bogus"}).exitCode, 2);
    EXPECT_EQ(RunCli(folder.path(), {"--today", "2026-02-30", "dump", "Settings.qvl"}).exitCode, 2);
}

// A line naming its command after the program's options sets up that command alone; help, a line
// naming none and one with anything else before the name see every command.
TEST(CliFrame, EveryCommandIsThereWhereverTheLineNamesIt)
{
    TempFolder folder;
    const auto help = RunCli(folder.path(), {"--today", "2026-12-23", "--help"});
    ASSERT_EQ(help.exitCode, 0);
    for (const char* command : {"attach", "backup", "chart", "clear", "competitions", "course", "courses",
                                "dump", "handicap-report", "history", "new", "player", "players", "remove",
                                "report", "restore", "round", "season", "settings"}) {
        // The line start and the trailing space make the match exact: otherwise "course" would be
        // found in "courses" and "player" in "players".
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    }
    // The option's value may follow as a word of its own or after an equals sign. In both forms
    // the command name must still be recognised behind it, once alone and once with a setting to
    // change.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"--today", "2026-12-23", "settings"},
          std::vector<std::string>{"--today=2026-12-23", "settings", "pcc=1"}}) {
        const auto run = RunCli(folder.path(), line);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\nmaxPlayers=12 "), std::string::npos) << run.out;
    }
    // An unknown option ahead of a valid command, and an option without its value, are both usage
    // errors.
    EXPECT_EQ(RunCli(folder.path(), {"--bogus", "settings"}).exitCode, 2);
    EXPECT_EQ(RunCli(folder.path(), {"--today"}).exitCode, 2);
    // Help asked for behind a subcommand must be that subcommand's own, recognised here by a text
    // about its limit.
    const auto commandHelp = RunCli(folder.path(), {"--today", "2026-12-23", "course", "add", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_NE(commandHelp.out.find("Maximum Courses Exceeded"), std::string::npos) << commandHelp.out;
}

TEST(CliDump, PrintsEveryNamedFieldOfEachRecord)
{
    TempFolder folder;
    // One record of 1346 bytes and one byte more: the dump must report the record and count the
    // rest as 1 trailing byte.
    auto fixture = ReadBytes(TestData("known-values-player.rec"));
    fixture.push_back(0x55);  // one trailing byte
    WriteBytes(folder / "league.rec", fixture);

    // Asked for in capitals but stored in lower case; the document gives the name as the disk has
    // it.
    const auto run = RunCli(folder.path(), {"dump", "LEAGUE.REC"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["file"], "league.rec");
    EXPECT_EQ(json["kind"], "players");
    EXPECT_EQ(json["recordLength"], 1346);
    EXPECT_EQ(json["trailingBytes"], 1);
    ASSERT_EQ(json["records"].size(), 1u);
    const auto& player = json["records"][0];
    EXPECT_EQ(player["number"], 1);
    EXPECT_EQ(player["name"], "ÉMILE O'NEIL");
    // Widened to a double, the stored Single is about 12.6999998, which does not equal 12.7. The
    // comparison holds only because the dump writes the shortest decimal that gives the same
    // Single back.
    EXPECT_EQ(player["handicapIndex"], 12.7);  // the Single's shortest decimal
    EXPECT_EQ(player["grossScore"], 71.840625);
    EXPECT_EQ(player["histDate"][19], "12-20-26");
    EXPECT_EQ(player["matchPointsNet"], -4);
    EXPECT_EQ(player.size(), 47u) << "number and the 46 named fields, no reserved bytes";
}

TEST(CliDump, KindFollowsTheNameUnlessGiven)
{
    TempFolder folder;
    // The kind is taken from the name whatever its case: the file is stored in capitals and asked
    // for in small letters.
    WriteBytes(folder / "COURSES.QVL", ReadBytes(TestData("known-values-course.qvl")));
    auto courses = RunCli(folder.path(), {"dump", "courses.qvl"});
    ASSERT_EQ(courses.exitCode, 0) << courses.err;
    const auto json = nlohmann::json::parse(courses.out);
    EXPECT_EQ(json["kind"], "courses");
    EXPECT_EQ(json["records"][0]["courseName"], "PINE VALLEY WHITE");
    EXPECT_EQ(json["records"][0]["rating"][2], 71.5);

    // The same bytes under a name that tells no kind are refused until --kind supplies it.
    WriteBytes(folder / "copy.bin", ReadBytes(TestData("known-values-course.qvl")));
    EXPECT_EQ(RunCli(folder.path(), {"dump", "copy.bin"}).exitCode, 1);
    EXPECT_EQ(RunCli(folder.path(), {"dump", "copy.bin", "--kind", "courses"}).exitCode, 0);

    EXPECT_EQ(RunCli(folder.path(), {"dump", "settings.qvl"}).exitCode, 1) << "a reader creates nothing";
    // Changing a setting does write, so the dump that failed just before now finds its file.
    ASSERT_EQ(RunCli(folder.path(), {"settings", "showTips=Y"}).exitCode, 0);
    const auto settings = RunCli(folder.path(), {"dump", "settings.qvl"});
    ASSERT_EQ(settings.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(settings.out)["records"][0]["maxCourses"], 300);

    // The test never writes this file itself; after the change above it can be dumped and has no
    // records.
    const auto description = RunCli(folder.path(), {"dump", "Descr.qvl"});
    ASSERT_EQ(description.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(description.out)["records"].size(), 0u);
}

TEST(CliDump, RefusesNamesOutsideTheDataFolderAndMissingFiles)
{
    TempFolder folder;
    // A path that climbs out, an absolute path and a plain name that does not exist: each must end
    // with status 1 and some reason.
    for (const std::string name : {"../x.rec", "/etc/passwd", "NOPE.REC"}) {
        const auto run = RunCli(folder.path(), {"dump", name});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(CliFrame, FullDiskAtFirstStartIsReportedAndLeavesNoPartialFile)
{
    TempFolder folder;
    // The shell text runs ahead of the program. A file size limit of 0 makes the first byte
    // written to a file fail, which stands in for a full disk.
    const auto run = RunCli(folder.path(), {"settings", "showTips=Y"}, "ulimit -f 0;");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "No space left to save Settings.qvl\n");
    // A missing file and an empty one are both accepted; only a file with some bytes in it would
    // be a partial save.
    EXPECT_FALSE(std::filesystem::exists(folder / "Settings.qvl") &&
                 std::filesystem::file_size(folder / "Settings.qvl") != 0);
}

// On a full disk the change is refused with its cause and the old file stays; reading still works,
// since it writes nothing (not even the start-up's settings fix-ups).
TEST(CliFrame, FullDiskKeepsTheOldSettingsFileAndReadingWorks)
{
    TempFolder folder;
    auto settings = ReadBytes(TestData("known-values-settings.qvl"));
    settings[315] = 'y';                            // opening would rewrite it as "Y"
    settings.resize(settings.size() + 1200, 0x33);  // larger than the 1 KiB limit below
    WriteBytes(folder / "Settings.qvl", settings);

    // The limit applies to this run's shell and what it starts, so the test itself can still write
    // files.
    const auto change = RunCli(folder.path(), {"settings", "roundListWrap=5"}, "ulimit -f 1;");
    EXPECT_EQ(change.exitCode, 1);
    EXPECT_EQ(change.err, "No space left to save Settings.qvl\n");
    // The failed save must leave the old file whole, down to the small y at offset 315.
    EXPECT_EQ(ReadBytes(folder / "Settings.qvl"), settings);

    // Both readers run under the same limit. Had either of them applied the fix-up, the y would
    // have become Y and the comparison would fail.
    for (const auto& reader : std::vector<std::vector<std::string>>{{"dump", "Settings.qvl"}, {"settings"}}) {
        const auto read = RunCli(folder.path(), reader, "ulimit -f 1;");
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_EQ(ReadBytes(folder / "Settings.qvl"), settings);
    }
}

// Output sent to a full disk is a refusal with its cause, whether the text fits the output buffer
// (settings) or runs to many writes (a dump of a hundred records, or of so many that several cores
// format them).
TEST(CliFrame, OutputThatCannotBeWrittenIsAFailure)
{
    TempFolder folder;
    const auto player = ReadBytes(TestData("known-values-player.rec"));
    // One growing buffer serves both files: it is written out at 100 players, 134,600 bytes, and
    // again at 1200 players, 1,615,200 bytes.
    std::vector<std::uint8_t> league;
    for (int i = 0; i < 1200; ++i) {
        league.insert(league.end(), player.begin(), player.end());
        if (i + 1 == 100) {
            WriteBytes(folder / "league.rec", league);
        }
    }
    WriteBytes(folder / "large.rec", league);
    // A run with normal output succeeds first, so the failures below come from the output and not
    // from the folder.
    ASSERT_EQ(RunCli(folder.path(), {"settings"}).exitCode, 0);
    for (const auto& reader :
         std::vector<std::vector<std::string>>{{"settings"}, {"dump", "league.rec"}, {"dump", "large.rec"}}) {
        // Writes to /dev/full fail for lack of space. Only standard output is redirected, so the
        // reason can still be read from standard error.
        const auto read = RunCli(folder.path(), reader, "exec >/dev/full;");
        // Short text can sit in the buffer until the program ends, so even a failure at that last
        // flush has to reach the exit status.
        EXPECT_EQ(read.exitCode, 1) << reader.front();
        EXPECT_EQ(read.err, "The output could not be written: the disk is full\n") << reader.front();
    }
}

TEST(CliFrame, ReadsWithoutWritingWhileAnotherCopyHoldsTheFolder)
{
    TempFolder folder;
    // The small y again serves as a marker that a start-up fix-up would alter.
    auto settings = ReadBytes(TestData("known-values-settings.qvl"));
    settings[315] = 'y';
    WriteBytes(folder / "Settings.qvl", settings);
    // Held by the test process in the desktop program's role, and kept in a variable so that it
    // lasts through the run below.
    auto lock = FolderLock::Acquire(folder.path(), LockHolder::Desktop);
    ASSERT_TRUE(lock);

    const auto run = RunCli(folder.path(), {"dump", "Settings.qvl"});
    // The lock must not turn a reader away: the dump succeeds while another holder has the folder.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "Settings.qvl"), settings) << "nothing written while locked";
}

}  // namespace
}  // namespace quorvel
