/*
 * Follows a round from typed holes to the stored player record. ScoreGrid produces the entry
 * values, EnterRound checks them and returns an updated record with the kind of outcome, and
 * SaveScore does the same for a numbered record in a competition file. Gross and net are stored
 * less a small countback fraction when holes were entered, so whole scores are compared after
 * rounding. The handicap setting decides whether a round also enters the score history.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/common/rounding.h"
#include "core/data/competition_file.h"
#include "core/entry/save_score.h"
#include "core/entry/score_grid.h"
#include "core/rules/countback.h"
#include "golf_fixtures.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

const CalendarDate kToday{2026, 12, 22};

// The grid as the window leaves it after the holes are typed and left one by one (0 = left empty).
EntryValues Typed(const CourseRecord& course, int courseHandicap, const std::vector<int>& holes)
{
    // Each hole is typed and then left, since leaving is what updates the net and the total. The
    // result of LeaveHole is ignored because callers want the values whatever it says.
    ScoreGrid grid(course, courseHandicap);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const int hole = static_cast<int>(i) + 1;
        grid.TypeHole(hole, holes[i] == 0 ? "" : std::to_string(holes[i]));
        (void)grid.LeaveHole(hole);
    }
    return grid.values();
}

std::vector<int> Nines(int front, int back)
{
    // Holes that are not played stay 0, so Nines(4, 0) is a front nine of fours with an untouched
    // back nine.
    std::vector<int> holes(18, 0);
    for (int i = 0; i < 9; ++i) {
        holes[static_cast<std::size_t>(i)] = front;
        holes[static_cast<std::size_t>(i + 9)] = back;
    }
    return holes;
}

TEST(Countback, FrontNineOfFoursTakesJustUnderSixteenHundredths)
{
    auto player = test::MakePlayer("ANN");
    for (int i = 0; i < 9; ++i) {
        player.holeScore[static_cast<std::size_t>(i)] = 4;
        player.netHoleScore[static_cast<std::size_t>(i)] = 4;
    }
    player.grossScore = 36;
    player.netScore = 36;
    SubtractCountback(player);
    // The fraction taken off is 0.159375. It stays below half a stroke, so rounding brings back
    // the 36 actually played.
    EXPECT_DOUBLE_EQ(player.grossScore, 35.840625);
    EXPECT_DOUBLE_EQ(player.netScore, 35.840625);
}

TEST(Countback, LaterHighHolesWeighMoreAndHoleOneNever)
{
    HoleArray early{};
    HoleArray late{};
    early.fill(4);
    late.fill(4);
    early[1] = 5;  // the five on hole 2
    late[17] = 5;  // the five on hole 18
    late[1] = 4;
    early[17] = 4;
    // Both rounds add up to 73, so the difference comes from the position of the five alone. Hole
    // 18 weighs more than hole 2.
    EXPECT_GT(Countback(late, late).gross, Countback(early, early).gross);
    // A score on hole 1 alone yields no countback at all.
    HoleArray onlyFirst{};
    onlyFirst[0] = 9;
    EXPECT_EQ(Countback(onlyFirst, onlyFirst).gross, 0.0);
}

struct NineCase {
    const char* label;
    std::vector<int> holes;
    // For a refused round this is the hole number, counted from 1, that the outcome must name.
    int emptyHole;  // 0 = accepted
};

class NineChecksTest : public ::testing::TestWithParam<NineCase> {};

TEST_P(NineChecksTest, StartedNineMustBeComplete)
{
    const auto course = test::MakeCourse();
    const auto entry = Typed(course, 0, GetParam().holes);
    const auto outcome = EnterRound(test::MakePlayer("ANN"), entry, test::MakeSettings(), course, kToday);
    if (GetParam().emptyHole == 0) {
        EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Saved);
    } else {
        EXPECT_EQ(outcome.kind, SaveOutcome::Kind::IncompleteNine);
        EXPECT_EQ(outcome.emptyHole, GetParam().emptyHole);
        // A refused round hands back the record without the game counted or a score set.
        EXPECT_EQ(outcome.record.gamesPlayed, 0);
        EXPECT_EQ(outcome.record.grossScore, 0);
    }
}

std::vector<int> With(std::vector<int> holes, std::initializer_list<std::pair<int, int>> changes)
{
    for (const auto& [hole, score] : changes) {
        // Changes name holes from 1 to 18, while the vector counts from 0.
        holes[static_cast<std::size_t>(hole - 1)] = score;
    }
    return holes;
}

// A nine left wholly empty is accepted, but one with a gap is refused and the first gap is named:
// with holes 3 and 5 empty, hole 3. The exception is hole 1: when it is empty the front nine does
// not count as started, so the round is saved even with scores on holes 2 to 9.
INSTANTIATE_TEST_SUITE_P(
    Rounds, NineChecksTest,
    ::testing::Values(NineCase{"front_only", Nines(4, 0), 0}, NineCase{"back_only", Nines(0, 5), 0},
                      NineCase{"both_nines", Nines(4, 5), 0},
                      NineCase{"front_hole5_empty", With(Nines(4, 0), {{5, 0}}), 5},
                      NineCase{"front_first_gap_named", With(Nines(4, 0), {{3, 0}, {5, 0}}), 3},
                      NineCase{"back_hole14_empty", With(Nines(4, 5), {{14, 0}}), 14},
                      NineCase{"back_hole18_empty", With(Nines(0, 5), {{18, 0}}), 18},
                      NineCase{"front_not_started_by_hole1", With(Nines(4, 0), {{1, 0}}), 0}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(EnterRound, EmptyOrZeroTotalSavesNothing)
{
    const auto course = test::MakeCourse();
    EntryValues entry;
    EXPECT_EQ(EnterRound(test::MakePlayer("ANN"), entry, test::MakeSettings(), course, kToday).kind,
              SaveOutcome::Kind::NothingToSave);
    // A typed 0 is treated like an empty total.
    entry.total = "0";
    EXPECT_EQ(EnterRound(test::MakePlayer("ANN"), entry, test::MakeSettings(), course, kToday).kind,
              SaveOutcome::Kind::NothingToSave);
}

TEST(EnterRound, WithoutHandicapsOnlyTheRoundAndTheGameCount)
{
    const auto course = test::MakeCourse();
    auto entry = Typed(course, 5, Nines(4, 0));
    // The order of the boxes is fairways, sand saves, greens, putts, as the checks below show.
    entry.statistics = {"7", "1", "6", "15"};
    const auto outcome =
        EnterRound(test::MakePlayer("ANN", 5), entry, test::MakeSettings(true, false), course, kToday);
    ASSERT_EQ(outcome.kind, SaveOutcome::Kind::Saved);
    const auto& r = outcome.record;
    // The typed total is 36. The countback is taken off on saving, not by the grid.
    EXPECT_DOUBLE_EQ(r.grossScore, 35.840625);
    EXPECT_EQ(r.netHoleScore[0], 3);  // rank 1 with handicap 5
    EXPECT_EQ(r.netHoleScore[5], 4);  // rank 6
    EXPECT_EQ(r.netHoleScore[9], 0);  // back nine not played
    EXPECT_EQ(r.fairways, 7);
    EXPECT_EQ(r.sandSaves, 1);
    EXPECT_EQ(r.greens, 6);
    EXPECT_EQ(r.putts, 15);
    EXPECT_EQ(r.gamesPlayed, 1);
    EXPECT_EQ(r.histScore[0], 0);
}

TEST(EnterRound, WithHandicapsTheRoundJoinsTheHistory)
{
    // Eighteen fives make 90, and 90 - 72 = 18. A slope of 113 is the standard one and leaves that
    // difference unscaled.
    const auto course = test::MakeCourse(test::RanksOverEighteen(), 72.0F, 113);
    auto entry = Typed(course, 0, Nines(5, 5));
    entry.statistics[kPuttsBox] = "33";
    auto player = test::MakePlayer("ANN");
    player.gamesPlayed = 3;
    const auto outcome = EnterRound(player, entry, test::MakeSettings(), course, kToday);
    ASSERT_EQ(outcome.kind, SaveOutcome::Kind::Saved);
    const auto& r = outcome.record;
    EXPECT_EQ(r.histScore[0], 90);
    EXPECT_FLOAT_EQ(r.histDiff[0], 18.0F);
    EXPECT_EQ(r.histDate[0], "12-22-26");
    EXPECT_EQ(r.histPutts[0], 33);
    EXPECT_EQ(r.escLimit, 10);  // a new player starts with the absolute limit
    EXPECT_EQ(r.gamesPlayed, 4);
}

TEST(EnterRound, TotalOnlyHasNoCountbackAndNoHoles)
{
    const auto course = test::MakeCourse();
    ScoreGrid grid(course, 12);
    // With no holes entered there is nothing to base a countback on, so 85 and 73 are stored as
    // exact whole numbers.
    grid.TypeTotal("85");
    grid.LeaveTotal();
    const auto outcome = EnterRound(test::MakePlayer("ANN", 12), grid.values(),
                                    test::MakeSettings(true, false), course, kToday);
    ASSERT_EQ(outcome.kind, SaveOutcome::Kind::Saved);
    EXPECT_EQ(outcome.record.grossScore, 85.0);
    EXPECT_EQ(outcome.record.netScore, 73.0);
    EXPECT_EQ(outcome.record.holeScore, HoleArray{});
}

TEST(EnterRound, ACorrectionReplacesTheGameTheRoundMade)
{
    const auto course = test::MakeCourse(test::RanksOverEighteen(), 72.0F, 113);
    auto player = test::MakePlayer("ANN");
    // An older game in the newest slot shows whether history moves. The first save pushes it to
    // index 1, and a correction must leave it there.
    player.histScore[0] = 80;  // last week's game
    player.histDate[0] = "12-15-26";
    const auto first =
        EnterRound(player, Typed(course, 0, Nines(5, 5)), test::MakeSettings(), course, kToday);
    ASSERT_EQ(first.kind, SaveOutcome::Kind::Saved);
    const CalendarDate nextDay{2026, 12, 23};
    for (const bool handicaps : {true, false}) {
        const auto settings = test::MakeSettings(true, handicaps);
        // Both passes correct the same first record, so they do not build on each other. Hole 18
        // drops from 5 to 4, which turns 90 into 89.
        const auto corrected = EnterRound(first.record, Typed(course, 0, With(Nines(5, 5), {{18, 4}})),
                                          settings, course, nextDay, RoundEntry::Correction);
        ASSERT_EQ(corrected.kind, SaveOutcome::Kind::Saved);
        const auto& r = corrected.record;
        EXPECT_EQ(r.gamesPlayed, 1);
        // With handicaps off the history is left alone and keeps 90, though the round itself
        // becomes 89.
        EXPECT_EQ(r.histScore[0], handicaps ? 89 : 90);
        EXPECT_EQ(r.histDate[0], "12-22-26");  // the day the round was played
        EXPECT_EQ(r.histScore[1], 80);
        // A correction wrongly entered as a new game would push the 80 down to this slot.
        EXPECT_EQ(r.histScore[2], 0);
        EXPECT_EQ(RoundHalfEven(r.grossScore), 89L);
    }
}

// Gives each test a competition file with ANN as record 1 and BOB as record 2. The members depend
// on each other in declaration order: the data folder needs the path of the temporary folder, and
// the file needs the data folder.
class SaveScoreFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.Append(test::MakePlayer("ANN", 5)).ok());
        ASSERT_TRUE(file.Append(test::MakePlayer("BOB", 10)).ok());
    }
    test::TempFolder folder;
    DataFolder data{folder.path()};
    CompetitionFile file = OpenCompetitionFile(data, "LEAGUE.REC");
    CourseRecord course = test::MakeCourse();
};

TEST_F(SaveScoreFiles, SavedRoundIsWrittenToTheSelectedPlayer)
{
    // The lower-case name must find LEAGUE.REC, and the player number counts from 1.
    const auto saved = SaveScore(data, "league.rec", 2, Typed(course, 10, Nines(4, 0)),
                                 test::MakeSettings(true, false), course, kToday);
    ASSERT_TRUE(saved.ok());
    ASSERT_EQ(saved->kind, SaveOutcome::Kind::Saved);
    const auto bob = file.Read(2);
    ASSERT_TRUE(bob.ok());
    EXPECT_DOUBLE_EQ(bob->grossScore, 35.840625);
    EXPECT_EQ(bob->gamesPlayed, 1);
    EXPECT_EQ(bob->name, "BOB");
    // The neighbouring record must not be touched by the save.
    EXPECT_EQ(file.Read(1)->gamesPlayed, 0);
}

TEST_F(SaveScoreFiles, RefusedSaveWritesNothing)
{
    // Comparing the raw bytes catches changes that decoded fields might not show.
    const auto before = test::ReadBytes(file.raw().path());
    const auto saved = SaveScore(data, "LEAGUE.REC", 1, Typed(course, 5, With(Nines(4, 0), {{5, 0}})),
                                 test::MakeSettings(), course, kToday);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->kind, SaveOutcome::Kind::IncompleteNine);
    EXPECT_EQ(test::ReadBytes(file.raw().path()), before);
}

TEST_F(SaveScoreFiles, NoPlayerSelectedIsRefused)
{
    const auto entry = Typed(course, 5, Nines(4, 0));
    // The file holds two players, so 0 is below the first number and 3 is past the last.
    for (const int number : {0, 3}) {
        const auto saved = SaveScore(data, "LEAGUE.REC", number, entry, test::MakeSettings(), course, kToday);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().message, "Select a Player");
        const auto cleared = ClearScore(data, "LEAGUE.REC", number);
        ASSERT_FALSE(cleared.ok());
        EXPECT_EQ(cleared.error().message, "Select a Player");
    }
}

TEST_F(SaveScoreFiles, ClearErasesTheRoundButNotTheHistory)
{
    ASSERT_TRUE(
        SaveScore(data, "LEAGUE.REC", 1, Typed(course, 5, Nines(4, 4)), test::MakeSettings(), course, kToday)
            .ok());
    const auto cleared = ClearScore(data, "LEAGUE.REC", 1);
    ASSERT_TRUE(cleared.ok());
    const auto ann = file.Read(1);
    EXPECT_EQ(ann->holeScore, HoleArray{});
    EXPECT_EQ(ann->netHoleScore, HoleArray{});
    EXPECT_EQ(ann->grossScore, 0);
    EXPECT_EQ(ann->netScore, 0);
    // Eighteen fours make 72. Clearing empties the current round but keeps the played game in the
    // history and in the count.
    EXPECT_EQ(ann->histScore[0], 72);
    EXPECT_EQ(ann->gamesPlayed, 1);
}

}  // namespace
}  // namespace quorvel
