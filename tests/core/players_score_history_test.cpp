/*
 * Checks how a player's past games are shown and corrected. HistoryRows lists them by slot and
 * SortedHistoryRows by differential, and each row of a game remembers the slot it came from.
 * EditGame takes such a row, changes that slot in the stored record and recomputes the handicap.
 * The tests therefore read the player, build the rows, edit through one of them and read the
 * player again.
 */
#include <gtest/gtest.h>

#include "core/data/competition_file.h"
#include "core/players/score_history.h"
#include "core/rules/game_history.h"
#include "golf_fixtures.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

struct Game {
    int score;
    float diff;
    int putts;
};

// Each date carries its slot number, as in "05-06-26" for slot 6, so a test can tell where a game
// went after others moved. The pattern holds for slots 0 to 9.
PlayerRecord WithGames(const std::vector<Game>& games)
{
    auto player = test::MakePlayer("ANN");
    for (std::size_t slot = 0; slot < games.size(); ++slot) {
        SetGameAt(
            player, static_cast<int>(slot),
            {static_cast<std::int16_t>(games[slot].score), games[slot].diff,
             "05-0" + std::to_string(slot) + "-26", static_cast<std::int16_t>(games[slot].putts), 0, 0, 0});
    }
    player.gamesPlayed = static_cast<std::int16_t>(games.size());
    return player;
}

const std::vector<Game> kSevenGames{{90, 16.0F, 34}, {85, 11.5F, 0},  {88, 14.2F, 31}, {92, 18.0F, 36},
                                    {86, 12.3F, 30}, {95, 20.1F, 33}, {84, 10.9F, 32}};

TEST(HistoryRows, GamesInSlotOrderWithAverages)
{
    const auto view = HistoryRows(WithGames(kSevenGames));
    EXPECT_EQ(view.rows[0].cells, (std::array<std::string, 4>{"05-00-26", "16", "90", "34"}));
    EXPECT_EQ(view.rows[2].cells[1], "14.2");
    EXPECT_EQ(view.rows[6].slot, 6);
    EXPECT_EQ(view.rows[7].slot, 7);  // an empty row still names its slot
    EXPECT_EQ(view.rows[7].cells[0], "");
    EXPECT_EQ(view.averageScore, 89);  // 620 / 7 = 88.57
    EXPECT_EQ(view.averagePutts, 33);  // 196 / 6 = 32.67: the game without putts is left out
    EXPECT_EQ(view.gamesPlayed, 7);
}

TEST(HistoryRows, AveragesRoundHalvesToEven)
{
    // 171 / 2 = 85.5 goes up to 86, while 169 / 2 = 84.5 goes down to 84. The putts follow the
    // same rule: 61 / 2 = 30.5 gives 30. Without games there is no average at all, rather than 0.
    EXPECT_EQ(HistoryRows(WithGames({{85, 10.0F, 31}, {86, 11.0F, 32}})).averageScore, 86);
    EXPECT_EQ(HistoryRows(WithGames({{84, 10.0F, 30}, {85, 11.0F, 31}})).averageScore, 84);
    EXPECT_EQ(HistoryRows(WithGames({{84, 10.0F, 30}, {85, 11.0F, 31}})).averagePutts, 30);
    const auto empty = HistoryRows(WithGames({}));
    EXPECT_FALSE(empty.averageScore.has_value());
    EXPECT_FALSE(empty.averagePutts.has_value());
}

TEST(SortedHistoryRows, LowestDifferentialFirstAndRowsKeepTheirGame)
{
    const auto view =
        SortedHistoryRows(WithGames({{90, 15.2F, 30}, {84, 9.8F, 0}, {87, 12.0F, 31}, {85, 9.8F, 29}}));
    // The two games at 9.8 keep their slot order: the empty putts cell below shows that the first
    // row is the game of slot 1, not that of slot 3.
    EXPECT_EQ(view.rows[0].cells[1], "9.8");
    EXPECT_EQ(view.rows[1].cells[1], "9.8");
    EXPECT_EQ(view.rows[2].cells[1], "12");
    EXPECT_EQ(view.rows[3].cells[1], "15.2");
    EXPECT_EQ(view.rows[0].cells[3], "");  // no putts: an empty cell
    EXPECT_EQ(view.rows[2].slot, 2);
    EXPECT_EQ(view.rows[3].slot, 0);
    // In the sorted view a row past the last game has no slot, unlike in HistoryRows, where it
    // still names one.
    EXPECT_EQ(view.rows[4].slot, -1);
}

class HistoryEdits : public ::testing::Test {
protected:
    // The appended player becomes record 1, the number Edit passes each time.
    void SetUp() override { ASSERT_TRUE(file.Append(WithGames(kSevenGames)).ok()); }
    Result<PlayerRecord> Edit(const HistoryRow& row, const std::string& score, const std::string& putts)
    {
        return EditGame(data, "LEAGUE.REC", 1, row, score, putts, course, test::MakeSettings());
    }

    test::TempFolder folder;
    DataFolder data{folder.path()};
    CompetitionFile file = OpenCompetitionFile(data, "LEAGUE.REC");
    CourseRecord course = test::MakeCourse(test::RanksOverEighteen(), 71.5F, 125);
};

TEST_F(HistoryEdits, CorrectionStoresTheNewDifferentialAndRecomputes)
{
    const auto rows = HistoryRows(*file.Read(1)).rows;
    ASSERT_TRUE(Edit(rows[0], "88", "33").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.histScore[0], 88);
    EXPECT_EQ(stored.histPutts[0], 33);
    EXPECT_FLOAT_EQ(stored.histDiff[0], 14.9F);  // 16.5 x 113 / 125 = 149.16
    EXPECT_EQ(stored.histDate[0], "05-00-26");
    // seven games: the two lowest, 10.9 and 11.5, average 11.2 -> 10.752 -> 10.7
    EXPECT_FLOAT_EQ(stored.handicapIndex, 10.7F);
    EXPECT_EQ(stored.courseHandicap, 12);  // 10.7 x 125 / 113 = 11.84
}

TEST_F(HistoryEdits, RemovingRowThreeMovesTheOlderGamesUp)
{
    const auto rows = HistoryRows(*file.Read(1)).rows;
    // Leaving both score and putts empty is what asks for a removal.
    ASSERT_TRUE(Edit(rows[2], "", "").ok());
    const auto stored = *file.Read(1);
    // The 92 came from slot 3 and the 84 from slot 6, each moving with its date. The slot left
    // over at the end is cleared.
    EXPECT_EQ(stored.histScore[2], 92);
    EXPECT_EQ(stored.histScore[5], 84);
    EXPECT_EQ(stored.histDate[5], "05-06-26");
    EXPECT_EQ(stored.histScore[6], 0);
    EXPECT_EQ(stored.histDiff[6], 0.0F);
    EXPECT_EQ(stored.histDate[6], "");
    EXPECT_EQ(stored.gamesPlayed, 6);
    // six games: the lowest, 10.9 -> 10.464 -> 10.4
    EXPECT_FLOAT_EQ(stored.handicapIndex, 10.4F);
}

TEST_F(HistoryEdits, ZeroScoreIsACorrectionThatHidesTheGame)
{
    const auto rows = HistoryRows(*file.Read(1)).rows;
    // A typed 0 differs from an empty score: the slot stays, nothing moves up and gamesPlayed is
    // still 7. Both views then leave the game out, and its 10.9 no longer counts for the handicap.
    ASSERT_TRUE(Edit(rows[6], "0", "").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.gamesPlayed, 7);
    EXPECT_EQ(stored.histScore[6], 0);
    EXPECT_EQ(HistoryRows(stored).rows[6].cells[2], "");
    EXPECT_EQ(SortedHistoryRows(stored).rows[6].slot, -1);
    EXPECT_FLOAT_EQ(stored.handicapIndex, 11.0F);  // six games count, the lowest 11.5: 110.4 -> 11.0
}

TEST_F(HistoryEdits, EditAfterSortActsOnTheGameTheRowShows)
{
    const auto sorted = SortedHistoryRows(*file.Read(1)).rows;
    ASSERT_EQ(sorted[0].cells[2], "84");  // 10.9 is the lowest
    // The first sorted row stands for slot 6. Going by its place in the view would remove the 90
    // in slot 0 instead.
    ASSERT_TRUE(Edit(sorted[0], "", "").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.histScore[5], 95);
    EXPECT_EQ(stored.histScore[6], 0);
    EXPECT_EQ(stored.gamesPlayed, 6);
}

TEST_F(HistoryEdits, AScoreOnAnEmptyRowPutsAGameInItsSlot)
{
    const auto rows = HistoryRows(*file.Read(1)).rows;
    // Slots 0 to 6 are filled, so this leaves a gap: the game stays in slot 9 and does not slide
    // down to 7. No date is typed, so its date remains empty.
    ASSERT_TRUE(Edit(rows[9], "88", "30").ok());
    const auto stored = *file.Read(1);
    EXPECT_EQ(stored.histScore[9], 88);
    EXPECT_EQ(stored.histPutts[9], 30);
    EXPECT_FLOAT_EQ(stored.histDiff[9], 14.9F);
    EXPECT_EQ(stored.histDate[9], "");
    EXPECT_EQ(stored.histScore[7], 0);
    EXPECT_EQ(HistoryRows(stored).rows[9].cells[2], "88");
}

TEST_F(HistoryEdits, RowWithoutGameOrCourseWithoutSlopeChangesNothing)
{
    const auto before = test::ReadBytes(file.raw().path());
    const auto rows = HistoryRows(*file.Read(1)).rows;
    // An empty score asks for a removal, and this row has no game to remove.
    const auto empty = Edit(rows[10], "", "");
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().message, "No game on this row");
    // The differential is divided by this slope, so with 0 none can be worked out and the
    // correction is refused before anything is written.
    course.slope[kTotal] = 0;
    const auto noSlope = Edit(rows[0], "88", "30");
    ASSERT_FALSE(noSlope.ok());
    EXPECT_EQ(noSlope.error().message, "Enter Course Hole Pars/Ratings First!");
    EXPECT_EQ(test::ReadBytes(file.raw().path()), before);
}

}  // namespace
}  // namespace quorvel
