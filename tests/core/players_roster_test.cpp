/*
 * Runs roster changes against a competition file in a temporary folder and reads the stored
 * records back. AddOrEditPlayer and DeletePlayer reach the file through the data folder and its
 * name, while the fixture's `file` opens the same one to prepare rounds and check results. Several
 * tests first write a round straight into a record, then edit the player to see what is
 * recomputed. The last tests need no file: they cover the index text, the sorted list, the search
 * by name and the net scores.
 */
#include <gtest/gtest.h>

#include "core/data/competition_file.h"
#include "core/players/roster.h"
#include "core/rules/countback.h"
#include "core/rules/recompute_net_scores.h"
#include "golf_fixtures.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

class RosterTest : public ::testing::Test {
protected:
    // An added player has no number yet, so 0 is passed. The last argument, 4, is the course
    // number that ends up in the record.
    Result<PlayerRecord> Add(const std::string& name, const std::string& index, int group = 1,
                             bool inPlay = true)
    {
        return AddOrEditPlayer(RosterMode::Add, data, "LEAGUE.REC", 0, {name, index, group, inPlay}, course,
                               settings, 4);
    }
    // Edits always move the player to group 2 and keep him in play.
    Result<PlayerRecord> Edit(int number, const std::string& name, const std::string& index)
    {
        return AddOrEditPlayer(RosterMode::Edit, data, "LEAGUE.REC", number, {name, index, 2, true}, course,
                               settings, 4);
    }

    // The order of these members matters: `data` is built from the folder and `file` from `data`,
    // and members are initialized in the order they are declared.
    test::TempFolder folder;
    DataFolder data{folder.path()};
    CompetitionFile file = OpenCompetitionFile(data, "LEAGUE.REC");
    CourseRecord course = test::MakeCourse();
    SettingsRecord settings = test::MakeSettings();
};

TEST_F(RosterTest, AddStoresTheTypedPlayer)
{
    // The blanks around the name and its small letters are there to be removed: the stored name is
    // trimmed and in capitals.
    const auto added = Add("  ann lee ", "12.5", 3, false);
    ASSERT_TRUE(added.ok());
    const auto stored = file.Read(1);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->name, "ANN LEE");
    EXPECT_FLOAT_EQ(stored->handicapIndex, 12.5F);
    EXPECT_EQ(stored->courseHandicap, 13);  // 12.501 rounds up
    EXPECT_EQ(stored->escLimit, 7);
    EXPECT_EQ(stored->group, 3);
    EXPECT_EQ(stored->inPlay, "N");
    EXPECT_EQ(stored->courseNo, 4);
    EXPECT_EQ(stored->histScore, HistoryInts{});
}

TEST_F(RosterTest, AddWithoutIndexLeavesHandicapAndLimitAtZero)
{
    // An empty index is accepted, not refused, and no limit is worked out for it.
    ASSERT_TRUE(Add("BOB", "").ok());
    EXPECT_EQ(file.Read(1)->courseHandicap, 0);
    EXPECT_EQ(file.Read(1)->escLimit, 0);
}

TEST_F(RosterTest, PlayerBeyondTheRosterLimitIsRefused)
{
    // 0 is a settings file that never had a limit: the usual 12 holds.
    for (const auto& [stored, limit] : {std::pair{0, 12}, {12, 12}, {2, 2}, {15, 15}}) {
        // Each limit starts without a file. Otherwise the players added for the limit before would
        // count towards this one.
        std::filesystem::remove(file.raw().path());
        settings.maxPlayers = static_cast<std::int16_t>(stored);
        for (int i = 0; i < limit; ++i) {
            ASSERT_TRUE(Add("PLAYER " + std::to_string(i), "10").ok()) << "limit " << limit;
        }
        // Comparing the bytes shows that a refused player leaves the whole file as it was, not
        // just the number of records.
        const auto before = test::ReadBytes(file.raw().path());
        const auto late = Add("LATE", "10");
        ASSERT_FALSE(late.ok()) << "limit " << limit;
        EXPECT_EQ(late.error().message, "Maximum Players Reached");
        EXPECT_EQ(test::ReadBytes(file.raw().path()), before);
    }
}

TEST_F(RosterTest, GroupNumbersFollowTheRosterLimit)
{
    // Limits of 2 and 12 both give 4 groups. The larger ones give half the limit, rounded up: 13 /
    // 2 = 6.5 becomes 7, and 32767 gives 16384.
    const std::pair<int, int> cases[] = {{2, 4}, {12, 4}, {13, 7}, {300, 150}, {32767, 16384}};
    for (const auto& [limit, groups] : cases) {
        EXPECT_EQ(GroupLimit(limit), groups) << limit;
    }
    settings.maxPlayers = 300;
    ASSERT_TRUE(Add("ANN", "10", 75).ok());
    ASSERT_TRUE(Add("BOB", "10", 151).ok());
    EXPECT_EQ(file.Read(1)->group, 75);
    EXPECT_EQ(file.Read(2)->group, 150);  // a group beyond the list takes its last number
}

TEST_F(RosterTest, NamesThatDoNotSortAfterOneAreRefused)
{
    // A name must sort after the text "1". "1" itself is equal, "0SCAR" and "-X" come before it,
    // and blanks are trimmed to nothing. "2ND TEE" below shows that a leading digit alone is no
    // reason to refuse.
    for (const std::string name : {"", "   ", "1", "0SCAR", "-X"}) {
        EXPECT_FALSE(Add(name, "10").ok()) << name;
    }
    EXPECT_EQ(file.Count(), 0);
    EXPECT_TRUE(Add("2ND TEE", "10").ok());
}

TEST_F(RosterTest, EditingTheIndexRecomputesTheRoundAndTheLimit)
{
    ASSERT_TRUE(Add("ANN", "10.0").ok());
    auto ann = *file.Read(1);
    for (std::size_t i = 0; i < 9; ++i) {
        ann.holeScore[i] = 5;
    }
    // These totals stand for the round under the old handicap. The edit has to replace the net
    // total of 40.
    ann.grossScore = 45;
    ann.netScore = 40;
    ASSERT_TRUE(file.Write(1, ann).ok());

    const auto edited = Edit(1, "ann", "15.0");
    ASSERT_TRUE(edited.ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.courseHandicap, 15);
    EXPECT_EQ(stored.escLimit, 7);
    EXPECT_EQ(stored.group, 2);
    // front ranks 1, 3, ..., 17: the holes ranked up to 15 get a stroke, the one ranked 17 none
    EXPECT_EQ(stored.netHoleScore[0], 4);
    EXPECT_EQ(stored.netHoleScore[7], 4);
    EXPECT_EQ(stored.netHoleScore[8], 5);
    EXPECT_EQ(stored.netHoleScore[9], 0);  // the back nine was not played
    // Eight holes at 4 and one at 5 make 37. The stored total is lower by the net part of the
    // countback.
    EXPECT_DOUBLE_EQ(stored.netScore, 37 - Countback(stored.holeScore, stored.netHoleScore).net);
}

TEST_F(RosterTest, ARoundIsNettedWithTheHandicapAsLimited)
{
    ASSERT_TRUE(Add("ANN", "10.0").ok());
    auto ann = *file.Read(1);
    for (std::size_t i = 0; i < 9; ++i) {
        ann.holeScore[i] = 5;
    }
    ann.grossScore = 45;
    ASSERT_TRUE(file.Write(1, ann).ok());
    // An index of -5.0 ends as a course handicap of -3. The round was stored without net scores,
    // so those checked below come from this edit.
    ASSERT_TRUE(Edit(1, "ANN", "-5.0").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.courseHandicap, -3);
    // Ranked 1 and 3 give a stroke back; ranked 5 would only with the unlimited -5.
    EXPECT_EQ(stored.netHoleScore[0], 6);
    EXPECT_EQ(stored.netHoleScore[1], 6);
    EXPECT_EQ(stored.netHoleScore[2], 5);
}

TEST_F(RosterTest, EditWithTheSameHandicapLeavesTheRound)
{
    ASSERT_TRUE(Add("ANN", "10.0").ok());
    auto ann = *file.Read(1);
    // Neither the 9 nor the limit of 3 is what a recalculation would give, so finding them
    // afterwards proves that none took place. Index 10.1 gives the same course handicap as 10.0,
    // and only the name changes.
    ann.netHoleScore[0] = 9;
    ann.escLimit = 3;
    ASSERT_TRUE(file.Write(1, ann).ok());
    ASSERT_TRUE(Edit(1, "ANNE", "10.1").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.name, "ANNE");
    EXPECT_EQ(stored.netHoleScore[0], 9);
    EXPECT_EQ(stored.escLimit, 3);
}

TEST_F(RosterTest, EditWithoutSelectedPlayerIsRefused)
{
    ASSERT_TRUE(Add("ANN", "10.0").ok());
    // 0 means no selection, and 2 lies just past the only player.
    for (const int number : {0, 2}) {
        const auto edited = Edit(number, "ANN", "12");
        ASSERT_FALSE(edited.ok());
        EXPECT_EQ(edited.error().message, "Select a Player");
    }
}

TEST_F(RosterTest, DeleteRenumbersAndKeepsTheOldFile)
{
    for (const char* name : {"ANN", "BOB", "CID", "DEE"}) {
        ASSERT_TRUE(Add(name, "10").ok());
    }
    const auto before = test::ReadBytes(file.raw().path());
    // The name is given in small letters on purpose: it must lead to the same file as LEAGUE.REC.
    ASSERT_TRUE(DeletePlayer(data, "league.rec", 2).ok());
    ASSERT_EQ(file.Count(), 3);
    EXPECT_EQ(file.Read(2)->name, "CID");
    EXPECT_EQ(file.Read(3)->name, "DEE");
    // The backup holds the file as it was before the deletion, with all four players.
    EXPECT_EQ(test::ReadBytes(data.Resolve("scores.bak")), before);
    // Only three players are left, so the number that was valid before is now refused.
    EXPECT_FALSE(DeletePlayer(data, "LEAGUE.REC", 4).ok());
}

TEST(IndexText, NumberAsTheIndexBoxShowsIt)
{
    EXPECT_EQ(IndexText(12.5F), "12.5");
    EXPECT_EQ(IndexText(8.0F), "8");
    EXPECT_EQ(IndexText(-1.2F), "-1.2");
}

TEST(RosterList, AlphabeticalAndFirstOfEqualNames)
{
    PlayerRecords players{test::MakePlayer("SMITH"), test::MakePlayer("ADAMS"), test::MakePlayer("SMITH"),
                          test::MakePlayer("JONES")};
    // Line numbers are record numbers counted from 1, not places in the sorted list. The two
    // SMITHs stay in record order, 1 before 3.
    const auto lines = RosterList({"SMITH", "ADAMS", "SMITH ", "JONES"});
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].name, "ADAMS");
    EXPECT_EQ(lines[1].name, "JONES");
    EXPECT_EQ(lines[2].number, 1);
    EXPECT_EQ(lines[3].number, 3);
    EXPECT_EQ(FindPlayerByName(players, "SMITH "), 1);
    // 0 means not found, which is free for this because players count from 1.
    EXPECT_EQ(FindPlayerByName(players, "NOBODY"), 0);
}

TEST(RecomputeNetScores, UnplayedHolesStayEmptyAndTotalOnlyFollowsTheHandicap)
{
    const auto course = test::MakeCourse();
    // A handicap of -2 adds a stroke on the holes ranked 1 and 2. Only the back nine has scores,
    // so just the hole ranked 2 goes from 4 to 5.
    auto plus = test::MakePlayer("ANN", -2);
    for (std::size_t i = 9; i < 18; ++i) {
        plus.holeScore[i] = 4;
    }
    RecomputeNetScores(plus, course);
    EXPECT_EQ(plus.netHoleScore[0], 0);   // front nine not played: no stroke given back on it
    EXPECT_EQ(plus.netHoleScore[9], 5);   // rank 2
    EXPECT_EQ(plus.netHoleScore[10], 4);  // rank 4

    auto totalOnly = test::MakePlayer("BOB", 12);
    // With a total but no holes, the net total is simply 85 - 12 = 73, and no net holes are made
    // up.
    totalOnly.grossScore = 85;
    RecomputeNetScores(totalOnly, course);
    EXPECT_EQ(totalOnly.netScore, 73.0);
    EXPECT_EQ(totalOnly.netHoleScore, HoleArray{});
}

}  // namespace
}  // namespace quorvel
