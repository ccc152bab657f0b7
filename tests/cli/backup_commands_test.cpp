// quorvel-cli backup and restore on temporary folders.

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/data/removable_media.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::RunCli;
using test::TempFolder;

class BackupCommandsTest : public testing::Test {
protected:
    // The course comes first because the new competition refers to it by number, here 1. A failed
    // ASSERT in SetUp keeps the test body from running on a half-made folder.
    void SetUp() override
    {
        ASSERT_EQ(Run({"course", "add", "HOME", "--rating", "35,36", "--slope", "120,122"}).exitCode, 0);
        ASSERT_EQ(Run({"new", "league", "--course", "1"}).exitCode, 0);
    }

    test::CliRun Run(const std::vector<std::string>& args) { return RunCli(data.path(), args); }

    // Two separate folders, new for each test: data is the program's folder, place is where
    // backups go.
    TempFolder data;
    TempFolder place;
};

TEST_F(BackupCommandsTest, BackupThenRestoreBringsBackTheSavedFiles)
{
    auto saved = Run({"backup", "LEAGUE.REC", "--to", place.path().string()});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_NE(saved.out.find("courses.qvl"), std::string::npos);
    // The copy is named in lower case while the data folder has Courses.qvl, so on a
    // case-sensitive file system the two spellings are not interchangeable.
    const auto savedCourses = ReadBytes(place / "courses.qvl");

    // A second course makes the live file differ from the saved one. Without that difference the
    // last comparison would pass even if the restore did nothing.
    ASSERT_EQ(Run({"course", "add", "AWAY"}).exitCode, 0);
    ASSERT_NE(ReadBytes(data / "Courses.qvl"), savedCourses);

    // Without --yes the restore must stop at its warning, and the live file must still differ from
    // the saved copy.
    auto refused = Run({"restore", "LEAGUE.REC", "--from", place.path().string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("This will overprint your current files!"), std::string::npos);
    EXPECT_NE(ReadBytes(data / "Courses.qvl"), savedCourses);

    // The name is typed in lower case and without its extension this time, and must still lead to
    // LEAGUE.REC.
    auto restored = Run({"restore", "league", "--from", place.path().string(), "--yes"});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(ReadBytes(data / "Courses.qvl"), savedCourses);
}

TEST_F(BackupCommandsTest, FailuresAreNeverReportedAsSuccess)
{
    auto missingFolder = Run({"backup", "LEAGUE.REC", "--to", (place / "missing").string()});
    EXPECT_EQ(missingFolder.exitCode, 1);
    EXPECT_NE(missingFolder.err.find("Drive Unavailable! Continue?"), std::string::npos);

    std::filesystem::remove(place / "settings.qvl");
    // --yes answers the overwrite question and nothing more: a source lacking needed files still
    // gives exit status 1.
    auto incomplete = Run({"restore", "LEAGUE.REC", "--from", place.path().string(), "--yes"});
    EXPECT_EQ(incomplete.exitCode, 1);
    EXPECT_NE(incomplete.err.find("Nothing was restored"), std::string::npos);

    // Status 2 marks a wrong command line, while 1 marks a well-formed command that could not be
    // carried out.
    EXPECT_EQ(Run({"backup", "LEAGUE.REC"}).exitCode, 2);  // no --to or --drive
    for (const char* command : {"backup", "restore"}) {
        EXPECT_EQ(Run({command, "--help"}).exitCode, 0);
    }
}

TEST_F(BackupCommandsTest, TheDrivesAreLookedForUnderTheAccountEvenWithoutUser)
{
    const MediaPlaces places = DefaultMediaPlaces();
    // With a real disk mounted the restore could find it, and the expected message would not
    // appear.
    if (!MountedMedia(places).empty()) {
        GTEST_SKIP() << "a removable disk is mounted here";
    }
    const auto before = ReadBytes(data / "LEAGUE.REC");
    // The restore finds no disk and changes nothing; without USER the account still names the folders.
    auto run = RunCli(data.path(), {"restore", "LEAGUE.REC", "--drive", "A", "--yes"}, "unset USER;");
    EXPECT_EQ(run.exitCode, 1);
    // The expected folders come from this process, whose USER was left alone, and the message from
    // a run without USER, so a match shows that both arrive at the same places.
    EXPECT_NE(run.err.find("Disk Not Ready! No removable disk is mounted in " + MediaFoldersText(places) +
                           ". Nothing was restored."),
              std::string::npos)
        << run.err;
    // If the folder text were empty on both sides the search above would still match, so this
    // check pins down that it names a real place.
    EXPECT_NE(MediaFoldersText(places).find("/media/"), std::string::npos);
    EXPECT_EQ(ReadBytes(data / "LEAGUE.REC"), before);

    auto help = Run({"backup", "--help"});
    EXPECT_NE(help.out.find("alphabetical order of their mount points"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace quorvel
