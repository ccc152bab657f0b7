// quorvel-cli competitions, new, attach and remove on a temporary data folder.

#include <gtest/gtest.h>

#include <map>

#include "cli_runner.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"

namespace quorvel {
namespace {

using test::RunCli;
using test::TempFolder;

class CompetitionCommandsTest : public testing::Test {
protected:
    // Two courses make 1 and 2 valid course settings and leave 3 free as a number that does not
    // exist.
    void SetUp() override
    {
        for (const char* name : {"FIRST", "SECOND"}) {
            ASSERT_EQ(Run({"course", "add", name, "--rating", "35,36", "--slope", "120,122"}).exitCode, 0);
        }
    }

    test::CliRun Run(const std::vector<std::string>& args) { return RunCli(temp.path(), args); }

    TempFolder temp;
};

TEST_F(CompetitionCommandsTest, NewCompletesTheNameCreatesAnEmptyFileAndRefusesItTwice)
{
    // The name is cut to eight letters, put in capitals and given the extension: leaguenight
    // becomes LEAGUENI.REC.
    auto created = Run({"new", "leaguenight", "--course", "2"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(created.out, "LEAGUENI.REC\n");
    // A competition without players has no records, and so no bytes at all.
    EXPECT_EQ(std::filesystem::file_size(temp / "LEAGUENI.REC"), 0U);

    // This spelling completes to the same LEAGUENI.REC, so the check for a name in use has to
    // compare completed names, not typed ones.
    auto again = Run({"new", "LeagueNi.rec", "--course", "1"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "Filename In Use\n");

    // One name leads out of the folder, one begins with a digit and one is a device name reserved
    // by Windows.
    for (const char* bad : {"../escape", "0league", "con"}) {
        EXPECT_EQ(Run({"new", bad, "--course", "1"}).exitCode, 1) << bad;
    }
    EXPECT_EQ(Run({"new", "other", "--course", "3"}).exitCode, 1);  // no setting 3
    EXPECT_FALSE(std::filesystem::exists(temp / "OTHER.REC"));
    // Looks one folder up, where ../escape would have landed after being put in capitals.
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path() / "ESCAPE.REC"));
}

TEST_F(CompetitionCommandsTest, NewRefusesWhileThereIsNoCourseSetting)
{
    // A folder of its own, because the fixture's already has courses.
    TempFolder empty;
    auto run = RunCli(empty.path(), {"new", "league", "--course", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Enter Course Rating First\n");
}

// The data files are no competitions: no command that takes one touches them.
TEST_F(CompetitionCommandsTest, CommandsTakingACompetitionRefuseEveryOtherFile)
{
    // Saving a setting puts the settings file on disk, so the snapshot below includes it.
    ASSERT_EQ(Run({"settings", "showTips=Y"}).exitCode, 0);
    // One whole record and 7 bytes over: the right extension alone must not make a file a
    // competition.
    test::WriteBytes(temp / "ODD.REC", Bytes(kPlayerRecordLength + 7, 0));
    // Maps each file name to its bytes. Two snapshots are equal only if the names and contents all
    // agree, so a created, deleted or altered file shows up. It is a function, called once ahead
    // of the loops and once after them.
    const auto before = [&] {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            files[entry.path().filename().string()] = test::ReadBytes(entry.path());
        }
        return files;
    };
    const auto original = before();
    for (const char* file : {"Courses.qvl", "settings.qvl", "Descr.qvl", "ODD.REC"}) {
        // Seven commands on four files give 28 runs, each of which must be refused. The backup
        // goes to the data folder itself, so a stray copy would also appear in the second
        // snapshot.
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"remove", file},
                                                   {"season", file, "--clear-scores"},
                                                   {"season", file, "--update"},
                                                   {"attach", file, "--course", "1"},
                                                   {"players", file},
                                                   {"backup", file, "--to", temp.path().string()},
                                                   {"report", file, "--competition", "standard"}}) {
            const auto run = Run(args);
            EXPECT_EQ(run.exitCode, 1) << args[0] << " " << file;
            EXPECT_NE(run.err.find("is not a competition file"), std::string::npos) << args[0] << run.err;
        }
    }
    EXPECT_EQ(before(), original);
}

TEST_F(CompetitionCommandsTest, AttachCompetitionsAndRemove)
{
    CompetitionFile::All all;
    // Written directly, since the new command makes a file without players. All three start on
    // course 1, so a record that attach passed over would still show 1.
    all.records.resize(3);
    for (auto& player : all.records) {
        player.courseNo = 1;
    }
    ASSERT_TRUE(CompetitionFile(temp / "LEAGUE.REC").WriteAll(all));

    auto attached = Run({"attach", "league", "--course", "2"});
    ASSERT_EQ(attached.exitCode, 0) << attached.err;
    const auto reread = CompetitionFile(temp / "LEAGUE.REC").ReadAll();
    ASSERT_TRUE(reread);
    for (const auto& player : reread->records) {
        EXPECT_EQ(player.courseNo, 2);
    }

    auto listed = Run({"competitions"});
    ASSERT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find("LEAGUE.REC"), std::string::npos);
    // The leading space keeps a count such as 13 from matching.
    EXPECT_NE(listed.out.find(" 3 players"), std::string::npos);
    EXPECT_NE(listed.out.find("course setting 2 SECOND"), std::string::npos) << listed.out;

    EXPECT_EQ(Run({"attach", "nothere.rec", "--course", "1"}).err, "File Not Found!\n");

    ASSERT_EQ(Run({"remove", "LEAGUE.REC"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(temp / "LEAGUE.REC"));
    // Removing the same name again must be an error, not a silent success.
    auto gone = Run({"remove", "LEAGUE.REC"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_EQ(gone.err, "File Not Found!\n");
}

// A name whose accents the file system holds as separate marks, as some Mac systems write them, is
// the same name as one typed with ready-made accented letters, and the other way round: found,
// listed with its letters, and changed under its own name.
TEST_F(CompetitionCommandsTest, AccentsWrittenEitherWayNameTheSameCompetition)
{
    // A hex escape runs on as long as hex digits follow it. Here T, t, a full stop or a backslash
    // ends each one; a letter such as E straight after an escape would be swallowed, and the
    // literal would have to be split.
    const std::pair<const char*, const char*> cases[] = {
        {"E\xCC\x81TE\xCC\x81.REC", "\xC3\xA9t\xC3\xA9"},      // ÉTÉ.REC with separate marks, by été
        {"\xC3\x89T\xC3\x89.REC", "e\xCC\x81te\xCC\x81.rec"},  // ÉTÉ.REC by été.rec typed with them
    };
    for (const auto& [onDisk, typed] : cases) {
        CompetitionFile::All all;
        all.records.resize(2);
        ASSERT_TRUE(CompetitionFile(temp / onDisk).WriteAll(all));

        const auto attached = Run({"attach", typed, "--course", "2"});
        ASSERT_EQ(attached.exitCode, 0) << attached.err;
        // The message shows the ready-made letters in both cases, whichever form the disk holds.
        EXPECT_EQ(attached.out, "Attached course setting 2 to \xC3\x89T\xC3\x89.REC (2 players).\n");
        // Reads the last of the two records through the name on disk, which proves that the
        // existing file was changed and not a twin under the typed spelling.
        EXPECT_EQ(CompetitionFile(temp / onDisk).Read(2)->courseNo, 2) << typed;
        // rfind with position 0 tests whether the list begins with this name. That holds because
        // each pass removes its competition before the next one starts.
        EXPECT_EQ(Run({"competitions"}).out.rfind("\xC3\x89T\xC3\x89.REC", 0), 0U) << typed;
        EXPECT_EQ(Run({"players", typed}).exitCode, 0) << typed;

        ASSERT_EQ(Run({"remove", typed}).exitCode, 0) << typed;
        EXPECT_FALSE(std::filesystem::exists(temp / onDisk)) << typed;
        // A second file left under the other spelling would be missed by the check above, so no
        // .REC file at all may remain.
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            EXPECT_NE(entry.path().extension(), ".REC") << entry.path();
        }
    }
}

}  // namespace
}  // namespace quorvel
