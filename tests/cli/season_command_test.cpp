/*
 * Runs the season command on a sample league in a temporary folder and checks what it stores and
 * clears. A round touches two files: the players' season scores go into the competition file, and
 * the number of stored rounds into the settings. The tests therefore read both back from disk
 * after a run. The refusal test compares both files byte by byte, to show that a refused command
 * leaves them alone.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "league_fixture.h"

namespace quorvel {
namespace {

class SeasonCommand : public ::testing::Test {
protected:
    void SetUp() override { league.WriteTo(temp.path()); }

    PlayerRecords Players() const
    {
        auto all = OpenCompetitionFile(DataFolder(temp.path()), "LEAGUE.REC").ReadAll();
        EXPECT_TRUE(all.ok());
        return all.ok() ? all->records : PlayerRecords{};
    }
    // Reads the settings from disk at each call, so it shows the state after the latest run.
    int StoredRounds() const { return ReadSettings(DataFolder(temp.path()))->seasonRoundCount; }

    // Members are built before SetUp runs, so the league is ready when SetUp writes it.
    test::LeagueFixture league = test::SampleLeague();
    test::TempFolder temp;
};

TEST_F(SeasonCommand, CompetitionNamedWithoutItsExtension)
{
    const auto run = test::RunCli(temp.path(), {"season", "league"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredRounds(), 1);
}

TEST_F(SeasonCommand, WithoutOptionsStoresTheRoundAsTheWindowDefaults)
{
    const auto run = test::RunCli(temp.path(), {"season", "league.rec"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The message repeats the name as it was typed, in lower case, and not the name of the file on
    // disk.
    EXPECT_EQ(run.out, "league.rec: round stored in the season for 8 players; season rounds stored: 1\n");
    EXPECT_EQ(StoredRounds(), 1);
    const auto players = Players();
    // The first stored round goes to index 0.
    EXPECT_EQ(players[0].seasonGross[0], 78);
    EXPECT_GT(players[0].grossScore, 0) << "the scores stay";

    // The season report now lists the stored round.
    const auto report = test::RunCli(temp.path(), {"--today", "2026-12-22", "report", "LEAGUE.REC",
                                                   "--competition", "standard", "--group", "season"});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_NE(report.out.find("  QUORVEL  VER 2 STANDARD TOTALS  SEASON   12-22-2026\n"), std::string::npos);
    // The 78 under the name is the gross score that the run above stored.
    EXPECT_NE(report.out.find("    2      ANNE ARCHER\n           78\n"), std::string::npos) << report.out;
}

TEST_F(SeasonCommand, UpdateAndClearStoresBeforeClearing)
{
    const auto run = test::RunCli(temp.path(), {"season", "LEAGUE.REC", "--update", "--clear-scores"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto players = Players();
    // Clearing sets the gross score to 0, so a 78 here proves that the round was stored first. In
    // the other order the season would receive the cleared score.
    EXPECT_EQ(players[0].seasonGross[0], 78);
    EXPECT_EQ(players[0].grossScore, 0);
    EXPECT_EQ(players[0].holeScore, HoleArray{});
}

TEST_F(SeasonCommand, ClearingScoresAndSeasonResetsTheCount)
{
    // This run brings the count to 1, so the 0 below is a real change and not just the starting
    // value.
    ASSERT_EQ(test::RunCli(temp.path(), {"season", "LEAGUE.REC"}).exitCode, 0);
    // Without --update the two clearing options do not store the round again.
    const auto run = test::RunCli(temp.path(), {"season", "LEAGUE.REC", "--clear-scores", "--clear-season"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredRounds(), 0);
    EXPECT_EQ(Players()[0].seasonGrossSum, 0);
}

TEST_F(SeasonCommand, RefusalsChangeNothing)
{
    // A first run opens the folder, which puts the opening values into the settings.
    ASSERT_EQ(test::RunCli(temp.path(), {"season", "MISSING.REC"}).exitCode, 1);
    auto settingsRecord = ReadSettings(DataFolder(temp.path()));
    // Sets the count straight to the limit of 26, which spares the test 26 runs.
    settingsRecord->seasonRoundCount = 26;
    ASSERT_TRUE(WriteSettings(DataFolder(temp.path()), *settingsRecord).ok());
    // The copies are taken after the count is written and before the first refusal, so any later
    // difference comes from a refused command.
    const auto competition = test::ReadBytes(temp / "LEAGUE.REC");
    const auto settings = test::ReadBytes(temp / "Settings.qvl");
    struct Refusal {
        std::vector<std::string> args;
        std::string message;
    };
    // With the season full, the plain command is refused before it stores anything. The second
    // case fails because --clear-season works only along with another option, the third because
    // the file does not exist.
    for (const auto& r :
         {Refusal{{"season", "LEAGUE.REC"}, "Maximum 26 Games Entered\n"},
          Refusal{{"season", "LEAGUE.REC", "--clear-season"},
                  "Nothing to do: give --update or --clear-scores (--clear-season alone does nothing)\n"},
          Refusal{{"season", "MISSING.REC"}, "No competition file MISSING.REC\n"}}) {
        const auto run = test::RunCli(temp.path(), r.args);
        EXPECT_EQ(run.exitCode, 1) << r.args.back();
        EXPECT_EQ(run.err, r.message);
    }
    EXPECT_EQ(test::ReadBytes(temp / "LEAGUE.REC"), competition);
    EXPECT_EQ(test::ReadBytes(temp / "Settings.qvl"), settings);
}

}  // namespace
}  // namespace quorvel
