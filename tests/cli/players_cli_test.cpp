/*
 * Runs the player, round, history, clear and settings commands on a temporary data folder, then
 * checks the exit code, the printed text and what is left on disk. The fixture starts with one
 * course and an empty competition, and AddPlayers fills in two players through the command itself.
 * Results are read back through the data layer, not from the command's own output, so a wrong
 * message and a wrong record are told apart. Tests of refused input also compare files, records or
 * counts to show that nothing was stored.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_runner.h"
#include "core/common/rounding.h"
#include "core/data/competition_file.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/entry/save_score.h"
#include "core/entry/score_grid.h"
#include "golf_fixtures.h"

namespace quorvel {
namespace {

using test::RunCli;

class PlayersCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A rating of 72 and a slope of 113 keep the figures easy to follow: the course handicap
        // is the index rounded, and the differential is the score less 72, so 88 gives 16.0.
        ASSERT_TRUE(
            OpenCourseFile(data).Append(test::MakeCourse(test::RanksOverEighteen(), 72.0F, 113)).ok());
        // A file without any bytes is a competition without players.
        test::WriteBytes(folder / "LEAGUE.REC", {});
    }

    test::CliRun Cli(std::vector<std::string> args) { return RunCli(folder.path(), args); }

    // The order matters: the first player brings the course setting, and Bob, added without
    // --course, takes it over.
    void AddPlayers()
    {
        ASSERT_EQ(
            Cli({"player", "add", "LEAGUE.REC", "ann lee", "--index", "10.0", "--course", "1"}).exitCode, 0);
        // "league" must find LEAGUE.REC, with neither the case nor the extension given.
        ASSERT_EQ(Cli({"player", "add", "league", "Bob", "--index", "5.4", "--group", "2"}).exitCode, 0);
    }

    PlayerRecord Player(int n) { return *file.Read(n); }

    // The order of declaration matters: data is built from folder, and file from data. All three
    // exist before SetUp writes LEAGUE.REC.
    test::TempFolder folder;
    DataFolder data{folder.path()};
    CompetitionFile file = OpenCompetitionFile(data, "LEAGUE.REC");
};

TEST_F(PlayersCli, AddNeedsACourseSettingForTheFirstPlayer)
{
    // The competition is still empty, so there is no earlier player whose course could be taken
    // over.
    const auto run = Cli({"player", "add", "LEAGUE.REC", "ANN", "--index", "10"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("No course setting is attached"), std::string::npos) << run.err;
    AddPlayers();
    // Typed as "ann lee": names are stored in capitals.
    EXPECT_EQ(Player(1).name, "ANN LEE");
    EXPECT_EQ(Player(1).courseHandicap, 10);
    EXPECT_EQ(Player(2).courseNo, 1);
    EXPECT_EQ(Player(2).group, 2);
}

TEST_F(PlayersCli, ListShowsEveryPlayer)
{
    AddPlayers();
    const auto run = Cli({"players", "LEAGUE.REC"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(" 1  ANN LEE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 2  BOB"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("5.4"), std::string::npos) << run.out;
}

// Every column from its own field, for the first player and the later ones alike (under the rules
// that show the stored index and course handicap, the later ones are read field by field).
TEST_F(PlayersCli, ListShowsEachPlayersFieldsInTheirColumns)
{
    ASSERT_EQ(Cli({"settings", "handicapRules=USGA"}).exitCode, 0);
    AddPlayers();
    // The é takes two bytes in UTF-8 but one column on the screen. The expected row pads this name
    // exactly as it pads ANN LEE, which also has seven letters.
    ASSERT_EQ(Cli({"player", "add", "league", "Cé Dunn", "--index", "21.3", "--group", "4", "--in-play", "N"})
                  .exitCode,
              0);
    // The holes add up to 42 + 37 = 79. Bob's index of 5.4 gives a course handicap of 5, hence the
    // net of 74 expected below.
    ASSERT_EQ(Cli({"round", "league", "2", "--holes", "5,4,6,3,5,4,4,5,6,4,4,3,5,4,4,3,5,5"}).exitCode, 0);
    const auto run = Cli({"players", "LEAGUE"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Builds the right-hand columns from the stored record, so the listing is compared with the
    // file and not with figures copied from the command.
    const auto numbers = [this](int n) {
        const PlayerRecord p = Player(n);
        return fmt::format("{:>5.1f} {:>4} {:>3} {:>5} {:>5} {:>5}", p.handicapIndex, p.courseHandicap,
                           p.escLimit, p.gamesPlayed, RoundHalfEven(p.grossScore), RoundHalfEven(p.netScore));
    };
    // Index, handicap and ESC take 5, 4 and 3 places, each followed by a space, so the games
    // column starts at offset 15. The literal figures make sure the record itself holds the round.
    EXPECT_EQ(numbers(2).substr(15), "    1    79    74") << "Bob's round";
    EXPECT_EQ(run.out,
              " N  NAME                        GROUP IN PLAY INDEX  HCP ESC GAMES GROSS   NET\n"
              " 1  ANN LEE                         1       Y " +
                  numbers(1) + "\n 2  BOB                             2       Y " + numbers(2) +
                  "\n 3  CÉ DUNN                         4       N " + numbers(3) + "\n");
}

// A club field of more than 99 players: the number column widens, so every name stays under "NAME".
TEST_F(PlayersCli, ListKeepsItsColumnsPastNinetyNinePlayers)
{
    // Written through the data layer because "player add" stops at the maxPlayers setting, far
    // below 120.
    CompetitionFile::All field;
    for (int n = 1; n <= 120; ++n) {
        PlayerRecord& player = field.records.emplace_back();
        // Clearing first gives the fields not set below their cleared values.
        ClearPlayerRecord(player);
        player.name = "PLAYER " + std::to_string(n);
        player.inPlay = "Y";
        player.courseNo = 1;
    }
    ASSERT_TRUE(file.WriteAll(field).ok());
    const auto run = Cli({"players", "LEAGUE"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string heading;
    std::getline(lines, heading);
    int listed = 0;
    for (std::string line; std::getline(lines, line); ++listed) {
        // Checked on every row, so the change from two digits to three between players 99 and 100
        // must not move the names.
        EXPECT_EQ(line.find("PLAYER "), heading.find("NAME")) << line;
        // Equal lengths show that the columns to the right of the name have not shifted either.
        EXPECT_EQ(line.size(), heading.size()) << line;
    }
    // Without this count an empty listing would pass, since the loop would check nothing.
    EXPECT_EQ(listed, 120);
}

TEST_F(PlayersCli, MissingCompetitionIsRefused)
{
    const auto run = Cli({"players", "NOSUCH.REC"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("No competition file NOSUCH.REC"), std::string::npos) << run.err;
    // Asking for a list must not create the competition as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder / "NOSUCH.REC"));
}

TEST_F(PlayersCli, RoundGivesTheSameRecordAsTheScoreGrid)
{
    AddPlayers();
    // Kept from before the command, because the grid below has to start from the same record to
    // arrive at the same result.
    const auto before = Player(1);
    const auto run = Cli({"--today", "2026-12-22", "round", "LEAGUE.REC", "1", "--holes", "5,4,6,3,5,4,4,5,6",
                          "--pt", "17", "--fh", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    ScoreGrid grid(test::MakeCourse(test::RanksOverEighteen(), 72.0F, 113), before.courseHandicap);
    const int holes[] = {5, 4, 6, 3, 5, 4, 4, 5, 6};
    // Holes count from 1 and the array from 0. Each box is typed and then left, as in the window,
    // since leaving the box is the step that can refuse the value.
    for (int h = 1; h <= 9; ++h) {
        grid.TypeHole(h, std::to_string(holes[h - 1]));
        ASSERT_TRUE(grid.LeaveHole(h).ok());
    }
    grid.TypeStatistic(kPuttsBox, "17");
    grid.TypeStatistic(kFairwaysBox, "12");
    grid.LeaveStatistic(kFairwaysBox);
    auto settings = ReadSettings(data);
    ASSERT_TRUE(settings.ok());
    // The date must equal the one given with --today, because it is stored with the game and so is
    // part of the encoded record.
    const auto expected = EnterRound(before, grid.values(), *settings,
                                     test::MakeCourse(test::RanksOverEighteen(), 72.0F, 113), {2026, 12, 22});
    ASSERT_EQ(expected.kind, SaveOutcome::Kind::Saved);
    // Comparing the encoded records covers every stored field at once.
    EXPECT_EQ(Player(1).Encode(), expected.record.Encode());
    // Fixed values as well: a figure lost on both paths would still leave the two records equal.
    EXPECT_EQ(Player(1).fairways, 12);
    EXPECT_EQ(Player(1).histDate[0], "12-22-26");
}

// Values outside what the windows' boxes take are refused with the range, and nothing is written.
TEST_F(PlayersCli, ValuesOutsideTheWindowsRangesAreRefusedWithTheRange)
{
    AddPlayers();
    const auto before = test::ReadBytes(data.root() / "LEAGUE.REC");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each case has a single fault. A good --total beside a bad --pt must not be stored in part,
    // and 1e40, too large for a Single, gets the same message as 9999999. The letter Ł is valid
    // UTF-8 that the files cannot hold, while the bytes FF and FE never occur in UTF-8 and are
    // shown as question marks.
    const std::vector<Case> cases = {
        {{"round", "LEAGUE.REC", "1", "--total", "999"}, "--total must be from 0 to 200\n"},
        {{"round", "LEAGUE.REC", "1", "--total", "80", "--pt", "999999"}, "--pt must be from 0 to 99\n"},
        {{"player", "add", "LEAGUE.REC", "NEW", "--index", "99999"}, "--index must be from -10 to 54\n"},
        {{"player", "edit", "LEAGUE.REC", "1", "--index", "-99"}, "--index must be from -10 to 54\n"},
        {{"player", "add", "LEAGUE.REC", "\xC5\x81UKASZ", "--index", "5"},
         "\"\xC5\x81UKASZ\" cannot be stored: the files have no letter \xC5\x81\n"},
        {{"player", "edit", "LEAGUE.REC", "1", "--name", "A\xFF\xFE"}, "\"A??\" is not UTF-8 text\n"},
        {{"history", "LEAGUE.REC", "1", "--edit", "1", "--score", "999"}, "--score must be from 0 to 200\n"},
        {{"settings", "hcpMultiplier=1e40"}, "hcpMultiplier must be from -99999 to 999999\n"},
        {{"settings", "hcpMultiplier=9999999"}, "hcpMultiplier must be from -99999 to 999999\n"},
        {{"settings", "hiddenHoles=0,0,0,0,0,99"}, "hiddenHoles values must be from 0 to 18\n"},
        {{"settings", "roundListWrap=0"}, "roundListWrap must be from 1 to 26\n"},
        {{"new", "\xFF\xFE", "--course", "1"}, std::string(kPlainFileNameMessage) + "\n"},
    };
    const auto settings = test::ReadBytes(data.root() / "Settings.qvl");
    for (const auto& c : cases) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args[0];
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(test::ReadBytes(data.root() / "LEAGUE.REC"), before);
    EXPECT_EQ(test::ReadBytes(data.root() / "Settings.qvl"), settings);
    // The refused "new" must not have left a second competition behind.
    EXPECT_EQ(ListCompetitionFiles(data).size(), 1u);
}

TEST_F(PlayersCli, IncompleteNineNamesTheHoleAndWritesNothing)
{
    AddPlayers();
    const auto before = test::ReadBytes(folder / "LEAGUE.REC");
    const auto run = Cli({"round", "LEAGUE.REC", "2", "--holes", "5,4,6,3,,4,4,5,6"});
    // A nine with a gap is well formed but incomplete, so it is refused with exit code 1. Three
    // holes, a letter for a score, or neither holes nor a total is wrong usage and gives 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("hole 5 has no score"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadBytes(folder / "LEAGUE.REC"), before);
    EXPECT_EQ(Cli({"round", "LEAGUE.REC", "2", "--holes", "5,4,6"}).exitCode, 2);
    EXPECT_EQ(Cli({"round", "LEAGUE.REC", "2", "--holes", "5,x,6,3,5,4,4,5,6"}).exitCode, 2);
    EXPECT_EQ(Cli({"round", "LEAGUE.REC", "2"}).exitCode, 2);
    const auto noPlayer = Cli({"round", "LEAGUE.REC", "3", "--total", "80"});
    EXPECT_EQ(noPlayer.exitCode, 1);
    EXPECT_NE(noPlayer.err.find("Select a Player"), std::string::npos);
}

TEST_F(PlayersCli, ScoredHoleWithoutRankIsRefused)
{
    AddPlayers();
    auto unranked = test::MakeCourse();
    // Index 2 is hole 3, which the scores below include.
    unranked.hcpRank[2] = 0;
    ASSERT_TRUE(OpenCourseFile(data).Append(unranked).ok());
    for (int n = 1; n <= 2; ++n) {
        auto player = Player(n);
        // The course appended here comes after the one from SetUp and so is number 2. The players
        // are moved to it directly in the file.
        player.courseNo = 2;
        ASSERT_TRUE(file.Write(n, player).ok());
    }
    const auto run = Cli({"round", "LEAGUE.REC", "1", "--holes", "5,4,6,3,5,4,4,5,6"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Enter Course Hole Pars/Ratings First!"), std::string::npos) << run.err;
    EXPECT_EQ(Player(1).gamesPlayed, 0);
    // A position of 0 means the error text begins with "hole 3". That hole lacks both a score and
    // a rank here, and the missing score is the one reported.
    EXPECT_EQ(Cli({"round", "LEAGUE.REC", "1", "--holes", "5,4,,3,5,4,4,5,6"}).err.find("hole 3"), 0U);
}

TEST_F(PlayersCli, TotalOnlyRoundAndClear)
{
    AddPlayers();
    ASSERT_EQ(Cli({"round", "LEAGUE.REC", "1", "--total", "85"}).exitCode, 0);
    EXPECT_EQ(Player(1).grossScore, 85.0);
    // 85 less Ann's course handicap of 10.
    EXPECT_EQ(Player(1).netScore, 75.0);
    EXPECT_EQ(Player(1).histScore[0], 85);
    const auto cleared = Cli({"clear", "LEAGUE.REC", "1"});
    ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
    EXPECT_EQ(Player(1).grossScore, 0.0);
    // Clearing empties the current round only; the game stays in the history.
    EXPECT_EQ(Player(1).histScore[0], 85);
}

TEST_F(PlayersCli, CorrectedRoundReplacesItsGame)
{
    AddPlayers();
    // No round has been entered yet, so there is nothing for --correct to replace.
    EXPECT_NE(Cli({"round", "LEAGUE.REC", "1", "--total", "85", "--correct"}).err.find("No round to correct"),
              std::string::npos);
    ASSERT_EQ(Cli({"--today", "2026-12-22", "round", "LEAGUE.REC", "1", "--total", "85"}).exitCode, 0);
    const auto run = Cli({"--today", "2026-12-23", "round", "LEAGUE.REC", "1", "--total", "83", "--correct"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Player(1).grossScore, 83.0);
    EXPECT_EQ(Player(1).histScore[0], 83);
    // The corrected game keeps its first date, although the correction was made a day later.
    EXPECT_EQ(Player(1).histDate[0], "12-22-26");
    // Slot 1 is still empty, so the correction overwrote slot 0 and did not push the older score
    // down.
    EXPECT_EQ(Player(1).histScore[1], 0);
    EXPECT_EQ(Player(1).gamesPlayed, 1);
    // Without --correct the round is another game, as before.
    ASSERT_EQ(Cli({"round", "LEAGUE.REC", "1", "--total", "84"}).exitCode, 0);
    // A new game goes into slot 0 and moves the 83 to slot 1.
    EXPECT_EQ(Player(1).histScore[1], 83);
    EXPECT_EQ(Player(1).gamesPlayed, 2);
}

TEST_F(PlayersCli, HistoryShowsCorrectsAndRemovesGames)
{
    AddPlayers();
    // The older game is entered first, so the newer one, 80, becomes row 1 and the 90 becomes row
    // 2.
    ASSERT_EQ(
        Cli({"--today", "2026-12-20", "round", "LEAGUE.REC", "1", "--total", "90", "--pt", "34"}).exitCode,
        0);
    ASSERT_EQ(
        Cli({"--today", "2026-12-22", "round", "LEAGUE.REC", "1", "--total", "80", "--pt", "30"}).exitCode,
        0);
    const auto shown = Cli({"history", "LEAGUE.REC", "1"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // The differential is 80 - 72 = 8.
    EXPECT_NE(shown.out.find("  1  12-22-26      8    80    30"), std::string::npos) << shown.out;
    // The averages are (90 + 80) / 2 = 85 and (34 + 30) / 2 = 32.
    EXPECT_NE(shown.out.find("Avg. Score: 85\nAvg. Putts: 32\nGames: 2"), std::string::npos) << shown.out;

    const auto corrected = Cli({"history", "LEAGUE.REC", "1", "--edit", "2", "--score", "88"});
    ASSERT_EQ(corrected.exitCode, 0) << corrected.err;
    // Row 2 is slot 1. Only the score was given, so the putts stay at 34 while the differential is
    // worked out again as 88 - 72 = 16.
    EXPECT_EQ(Player(1).histScore[1], 88);
    EXPECT_EQ(Player(1).histPutts[1], 34);
    EXPECT_FLOAT_EQ(Player(1).histDiff[1], 16.0F);

    // Row 2 of the sorted list is the 88, so the 80 is the game that remains.
    const auto sortedRemove = Cli({"history", "LEAGUE.REC", "1", "--sorted", "--remove", "2"});
    ASSERT_EQ(sortedRemove.exitCode, 0) << sortedRemove.err;
    EXPECT_EQ(Player(1).histScore[0], 80);
    EXPECT_EQ(Player(1).histScore[1], 0);
    EXPECT_EQ(Player(1).gamesPlayed, 1);

    const auto emptyRow = Cli({"history", "LEAGUE.REC", "1", "--remove", "5"});
    EXPECT_EQ(emptyRow.exitCode, 1);
    EXPECT_NE(emptyRow.err.find("No game on this row"), std::string::npos);

    // A game from last season typed in on an empty row.
    const auto typedIn = Cli({"history", "LEAGUE.REC", "1", "--edit", "5", "--score", "86", "--putts", "31"});
    ASSERT_EQ(typedIn.exitCode, 0) << typedIn.err;
    // Row 5 is slot 4. The game stays on the row it was typed on, with no date, and does not raise
    // the number of games played.
    EXPECT_EQ(Player(1).histScore[4], 86);
    EXPECT_EQ(Player(1).histPutts[4], 31);
    EXPECT_EQ(Player(1).histDate[4], "");
    EXPECT_EQ(Player(1).gamesPlayed, 1);
}

TEST_F(PlayersCli, EditAndDeletePlayers)
{
    AddPlayers();
    const auto edited = Cli({"player", "edit", "LEAGUE.REC", "2", "--index", "12.5", "--in-play", "N"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_EQ(Player(2).name, "BOB");
    // 12.5 goes up to 13; rounding a half to even would give 12.
    EXPECT_EQ(Player(2).courseHandicap, 13);
    // Options left out of an edit keep their stored values, as the name and group do here.
    EXPECT_EQ(Player(2).group, 2);
    EXPECT_EQ(Player(2).inPlay, "N");
    ASSERT_EQ(Cli({"player", "delete", "LEAGUE.REC", "1"}).exitCode, 0);
    EXPECT_EQ(file.Count(), 1);
    // Deleting player 1 moves the later players up, so Bob is now number 1 and number 2 no longer
    // exists.
    EXPECT_EQ(Player(1).name, "BOB");
    EXPECT_TRUE(std::filesystem::exists(data.Resolve("scores.bak")));
    EXPECT_EQ(Cli({"player", "delete", "LEAGUE.REC", "2"}).exitCode, 1);
}

TEST_F(PlayersCli, PlayerBeyondTheMaxPlayersSettingIsRefused)
{
    AddPlayers();
    // AddPlayers has already stored two, so this fills the competition exactly to the default
    // limit.
    for (int i = 3; i <= kDefaultMaxPlayers; ++i) {
        ASSERT_EQ(Cli({"player", "add", "LEAGUE.REC", "P" + std::to_string(i), "--index", "8"}).exitCode, 0);
    }
    auto run = Cli({"player", "add", "LEAGUE.REC", "LATE", "--index", "8"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Maximum Players Reached"), std::string::npos);
    EXPECT_EQ(file.Count(), kDefaultMaxPlayers);

    ASSERT_EQ(Cli({"settings", "maxPlayers=14"}).exitCode, 0);
    run = Cli({"player", "add", "LEAGUE.REC", "LATE", "--index", "8", "--group", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Player(13).group, 7);
    // The group range depends on maxPlayers: at 14 it ends at 7, so group 8 is refused.
    run = Cli({"player", "add", "LEAGUE.REC", "LATER", "--index", "8", "--group", "8"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("from 1 to 7"), std::string::npos) << run.err;
    // The refused attempt took no place, so LATER is now stored as player 14 and the next one is
    // over the limit.
    ASSERT_EQ(Cli({"player", "add", "LEAGUE.REC", "LATER", "--index", "8"}).exitCode, 0);
    EXPECT_EQ(Cli({"player", "add", "LEAGUE.REC", "LAST", "--index", "8"}).exitCode, 1);
    EXPECT_EQ(file.Count(), 14);
}

}  // namespace
}  // namespace quorvel
