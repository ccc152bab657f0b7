/*
 * Tests the season step in three layers: the decision made from the check boxes and the answers so
 * far, the change to players and settings in memory, and the whole run against files in a
 * temporary folder. The decision tests pass longer and longer answer lists, because a call returns
 * either the next question or an outcome. The in-memory tests call ApplySeasonAction directly, so
 * no question or round limit stands in their way. The file tests start from a stored round count
 * of 2 and compare raw bytes or reread the files afterwards. RoundPlayed supplies the played round
 * to the last two layers, so expected slot figures trace back to its constants.
 */
#include "core/season/season_action.h"

#include <gtest/gtest.h>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "temp_folder.h"
#include "write_hook.h"

namespace quorvel {
namespace {

using Kind = SeasonStep::Kind;

struct DecideCase {
    const char* name;
    // Brace order is clear the scores, update the season, clear the season.
    SeasonBoxes boxes;
    // Answers given so far, oldest first. When the next question has no answer here yet, the step
    // comes back as Ask.
    std::vector<bool> answers;
    // Rounds already stored, which is also the zero-based slot the next update fills. 25 is
    // therefore the highest count that still allows an update.
    int seasonRoundCount;
    Kind kind;
    // The question for Ask or the reason for Refused; empty for Beep, Stopped and Run.
    std::string message;
    bool updateAfter;  // the update box as the window shows it afterwards
};

class DecideSeason : public ::testing::TestWithParam<DecideCase> {};

// The update box is compared with its own expected value because the decision may uncheck it. The
// other two boxes must come back exactly as they were passed in.
TEST_P(DecideSeason, AsksInOrderAndStopsOnNo)
{
    const auto& c = GetParam();
    const SeasonStep step = DecideSeasonAction(c.boxes, c.answers, c.seasonRoundCount);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.message, c.message);
    EXPECT_EQ(step.boxes.updateMultipleRounds, c.updateAfter);
    EXPECT_EQ(step.boxes.clearAllScores, c.boxes.clearAllScores);
    EXPECT_EQ(step.boxes.clearMultipleRounds, c.boxes.clearMultipleRounds);
}

constexpr SeasonBoxes kOnlyClearSeason{false, false, true};
constexpr SeasonBoxes kUpdate{false, true, false};
constexpr SeasonBoxes kClearAndUpdate{true, true, false};
constexpr SeasonBoxes kClearScores{true, false, false};
constexpr SeasonBoxes kClearBoth{true, false, true};
// The contradictory pair: clearing the season wins and the update box comes back unchecked. With
// 26 rounds stored and one yes, the step is the second question, not the refusal that kUpdate
// gets.
constexpr SeasonBoxes kUpdateAndClearSeason{false, true, true};

// Reading kClearAndUpdate through the table: no answers gives "Are you Sure?", one yes gives the
// question about the sorts, two yeses give Run, and a no at either point gives Stopped. The round
// count matters only while an update is still wanted, so 26 refuses kUpdate but not kClearScores.
// A count of -1 has its own message, since it cannot serve as a slot index.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecideSeason,
    ::testing::Values(
        DecideCase{"OnlyClearSeasonBeeps", kOnlyClearSeason, {}, 3, Kind::Beep, "", false},
        DecideCase{"NothingCheckedBeeps", {false, false, false}, {}, 3, Kind::Beep, "", false},
        DecideCase{"ClearScoresAsksFirst", kClearAndUpdate, {}, 3, Kind::Ask, "Are you Sure?", true},
        DecideCase{"NoToTheFirstQuestionStops", kClearAndUpdate, {false}, 3, Kind::Stopped, "", true},
        DecideCase{"UpdateAsksSecond",
                   kClearAndUpdate,
                   {true},
                   3,
                   Kind::Ask,
                   "Have you Displayed/Printed all Sorts?",
                   true},
        DecideCase{"NoToTheSecondStops", kClearAndUpdate, {true, false}, 3, Kind::Stopped, "", true},
        DecideCase{"BothYesRuns", kClearAndUpdate, {true, true}, 3, Kind::Run, "", true},
        DecideCase{
            "UpdateAloneAsksOnce", kUpdate, {}, 0, Kind::Ask, "Have you Displayed/Printed all Sorts?", true},
        DecideCase{"TwentyFiveRoundsStillUpdate", kUpdate, {true}, 25, Kind::Run, "", true},
        DecideCase{
            "TwentySixRoundsRefused", kUpdate, {true}, 26, Kind::Refused, "Maximum 26 Games Entered", true},
        DecideCase{"NegativeCountRefused",
                   kUpdate,
                   {true},
                   -1,
                   Kind::Refused,
                   "The season round count in the settings is -1: clear the multiple rounds first",
                   true},
        DecideCase{"ClearScoresIgnoresTheCount", kClearScores, {true}, 26, Kind::Run, "", false},
        DecideCase{"ClearSeasonUnchecksTheUpdate",
                   kUpdateAndClearSeason,
                   {true},
                   26,
                   Kind::Ask,
                   "This Clears Seasonal Totals. Are you Sure?",
                   false},
        DecideCase{"UpdateStaysUncheckedAfterNo",
                   kUpdateAndClearSeason,
                   {true, false},
                   26,
                   Kind::Stopped,
                   "",
                   false},
        DecideCase{
            "ClearSeasonSkipsTheMaximum", kUpdateAndClearSeason, {true, true}, 26, Kind::Run, "", false},
        DecideCase{"ClearScoresAndSeason", kClearBoth, {true, true}, 26, Kind::Run, "", false}),
    [](const auto& param) { return std::string(param.param.name); });

// Gives each statistic a different value, so a figure stored in the wrong season field shows up as
// a wrong number. Gross and net come from the caller; the tests do not expect them to agree with
// the hole scores.
PlayerRecord RoundPlayed(double gross, double net)
{
    PlayerRecord player;
    player.inPlay = "N";  // in play or not makes no difference
    // The hole scores are nonzero so that a later comparison with an empty HoleArray proves they
    // were cleared.
    player.holeScore.fill(5);
    player.netHoleScore.fill(4);
    player.grossScore = gross;
    player.netScore = net;
    player.putts = 31;
    player.fairways = 7;
    // Exactly halfway, to pin the rounding rule: halves to even gives 74, while rounding halves up
    // would give 75.
    player.callawayNet = 74.5;
    // Just above the half, so it must round up to 72.
    player.hiddenNet = 71.502;
    player.quotaPointsGross = 12;
    player.quotaPointsNet = 19;
    return player;
}

// A count of 1 means slot 0 is taken, so this round belongs in slot 1. The sum grows by the
// rounded figure: 81.96 is stored as 82 and 80 + 82 = 162, where adding the raw score would give
// 161.96.
TEST(ApplySeason, UpdateStoresTheRoundInTheNextSlotAndAddsItToTheSums)
{
    PlayerRecords players = {RoundPlayed(81.96, 70.485), PlayerRecord()};
    players[0].seasonGross[0] = 80;
    players[0].seasonGrossSum = 80;
    SettingsRecord settings;
    settings.seasonRoundCount = 1;
    ApplySeasonAction(players, settings, {false, true, false});

    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.seasonGross[1], 82);
    EXPECT_EQ(p.seasonGrossSum, 162);
    // 70.485 lies below the half and rounds down, so slot and sum both hold 70.
    EXPECT_EQ(p.seasonNet[1], 70);
    EXPECT_EQ(p.seasonNetSum, 70);
    EXPECT_EQ(p.seasonPutts[1], 31);
    EXPECT_EQ(p.seasonPuttsSum, 31);
    EXPECT_EQ(p.seasonCallaway[1], 74) << "halves to even";
    EXPECT_EQ(p.seasonCallawaySum, 74);
    EXPECT_EQ(p.seasonHidden[1], 72);
    EXPECT_EQ(p.seasonQuotaGross[1], 12);
    EXPECT_EQ(p.seasonQuotaNet[1], 19);
    EXPECT_EQ(p.seasonQuotaNetSum, 19);
    EXPECT_EQ(p.grossScore, 81.96) << "the round itself stays";
    EXPECT_EQ(settings.seasonRoundCount, 2);

    // A player who did not play gets zeros in the slot, which still counts as a round.
    EXPECT_EQ(players[1].seasonGross[1], 0);
    EXPECT_EQ(players[1].seasonGrossSum, 0);
}

// Clearing the scores leaves putts, Callaway, hidden and quota figures in the record. The second
// update must not take those leftovers for a new round, or the player would be credited twice for
// one week.
TEST(ApplySeason, LastWeeksFiguresOfAPlayerWhoDidNotPlayAreNotStoredAgain)
{
    // Week one is stored and the scores cleared; the player misses week two.
    PlayerRecords players = {RoundPlayed(88, 76)};
    SettingsRecord settings;
    ApplySeasonAction(players, settings, {true, true, false});
    // Stands for week two with no scores entered. The count still goes from 1 to 2, and slot 1
    // receives zeros.
    ApplySeasonAction(players, settings, {true, true, false});

    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.seasonPutts[1], 0);
    EXPECT_EQ(p.seasonCallaway[1], 0);
    EXPECT_EQ(p.seasonHidden[1], 0);
    EXPECT_EQ(p.seasonQuotaGross[1], 0);
    EXPECT_EQ(p.seasonQuotaNet[1], 0);
    // The sums still hold one week; storing the old figures again would give 62 putts here.
    EXPECT_EQ(p.seasonPuttsSum, 31);
    EXPECT_EQ(p.seasonCallawaySum, 74);
    EXPECT_EQ(p.seasonQuotaNetSum, 19);
    EXPECT_EQ(p.putts, 31) << "clearing the scores keeps the statistics";
    EXPECT_EQ(settings.seasonRoundCount, 2);
}

// Slots run from 0 to 25, so a count of 25 is the last that has room. The count of 26 left behind
// is the one DecideSeasonAction refuses to update.
TEST(ApplySeason, TheTwentySixthRoundGoesIntoTheLastSlot)
{
    PlayerRecords players = {RoundPlayed(90, 80)};
    SettingsRecord settings;
    settings.seasonRoundCount = 25;
    ApplySeasonAction(players, settings, {false, true, false});
    EXPECT_EQ(players[0].seasonGross[25], 90);
    EXPECT_EQ(settings.seasonRoundCount, 26);
}

// With both boxes checked the order matters: clearing first would leave a gross score of 0 to
// store, and slot 0 would lose the 82.
TEST(ApplySeason, UpdateThenClearStoresTheRoundBeforeClearingIt)
{
    PlayerRecords players = {RoundPlayed(81.96, 70.485)};
    SettingsRecord settings;
    ApplySeasonAction(players, settings, {true, true, false});
    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.seasonGross[0], 82);
    EXPECT_EQ(p.holeScore, HoleArray{});
    EXPECT_EQ(p.netHoleScore, HoleArray{});
    EXPECT_EQ(p.grossScore, 0);
    EXPECT_EQ(p.netScore, 0);
    // The rest of the round stays.
    EXPECT_EQ(p.putts, 31);
    EXPECT_EQ(p.fairways, 7);
    EXPECT_EQ(p.callawayNet, 74.5);
    EXPECT_EQ(p.quotaPointsNet, 19);
    EXPECT_EQ(p.inPlay, "N");
    EXPECT_EQ(settings.seasonRoundCount, 1);
}

// The update comes first so that slot 4 and the sums hold real figures and the count is 5. Without
// it the clearing would have nothing to prove.
TEST(ApplySeason, ClearingTheSeasonEmptiesEverySlotAndSum)
{
    PlayerRecords players = {RoundPlayed(81, 70)};
    SettingsRecord settings;
    settings.seasonRoundCount = 4;
    ApplySeasonAction(players, settings, {false, true, false});
    ApplySeasonAction(players, settings, {true, false, true});
    // A default record serves as the empty pattern, so comparing whole arrays covers the slots
    // this test never filled as well.
    const PlayerRecord cleared;
    const PlayerRecord& p = players[0];
    EXPECT_EQ(p.seasonGross, cleared.seasonGross);
    EXPECT_EQ(p.seasonNet, cleared.seasonNet);
    EXPECT_EQ(p.seasonPutts, cleared.seasonPutts);
    EXPECT_EQ(p.seasonCallaway, cleared.seasonCallaway);
    EXPECT_EQ(p.seasonHidden, cleared.seasonHidden);
    EXPECT_EQ(p.seasonQuotaGross, cleared.seasonQuotaGross);
    EXPECT_EQ(p.seasonQuotaNet, cleared.seasonQuotaNet);
    EXPECT_EQ(p.seasonGrossSum + p.seasonNetSum, 0);
    EXPECT_EQ(p.seasonPuttsSum + p.seasonCallawaySum + p.seasonHiddenSum + p.seasonQuotaGrossSum +
                  p.seasonQuotaNetSum,
              0);
    EXPECT_EQ(p.grossScore, 0);
    EXPECT_EQ(settings.seasonRoundCount, 0);
}

// Puts a two-player competition and a settings file on disk before each test. The ASSERT checks
// end the set-up at the first failure, so the settings are dereferenced only once the read has
// succeeded.
class SeasonFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDataFiles(folder).ok());
        auto settings = ReadSettings(folder);
        ASSERT_TRUE(settings.ok());
        // Two rounds already stored means an update here must fill slot 2 and leave a count of 3.
        settings->seasonRoundCount = 2;
        ASSERT_TRUE(WriteSettings(folder, *settings).ok());
        CompetitionFile::All all;
        all.records = {RoundPlayed(81.96, 70.485), RoundPlayed(90, 77)};
        ASSERT_TRUE(OpenCompetitionFile(folder, "LEAGUE.REC").WriteAll(all).ok());
    }

    // Compares files byte for byte, which also catches changes that the record fields would not
    // show. It cannot reveal a rewrite with identical content.
    std::vector<std::uint8_t> Bytes(std::string_view name) const
    {
        return test::ReadBytes(folder.Resolve(name));
    }

    // Must stay declared before folder: members are initialised in declaration order, and folder
    // is built from this path.
    test::TempFolder temp;
    DataFolder folder{temp.path()};
};

// The run gets the name in lower case and the check reads it in upper case, so both spellings must
// reach the same file.
TEST_F(SeasonFiles, RunWritesThePlayersAndTheRoundCount)
{
    const auto result = RunSeasonAction(folder, "league.rec", {true, true, false}, {true, true});
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->step.kind, Kind::Run);
    EXPECT_EQ(result->playersChanged, 2);
    EXPECT_EQ(result->seasonRoundCount, 3);
    EXPECT_EQ(ReadSettings(folder)->seasonRoundCount, 3);
    const auto all = OpenCompetitionFile(folder, "LEAGUE.REC").ReadAll();
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all->records[0].seasonGross[2], 82);
    EXPECT_EQ(all->records[1].seasonNet[2], 77);
    EXPECT_EQ(all->records[1].grossScore, 0);
}

// The answer lists end at the first question, at a no to it, and at a no to the second. These are
// outcomes rather than errors, so the result is ok and the step kind tells them apart from Run.
TEST_F(SeasonFiles, AnythingButRunChangesNoFile)
{
    const auto players = Bytes("LEAGUE.REC");
    const auto settings = Bytes("Settings.qvl");
    for (const auto& answers :
         {std::vector<bool>{}, std::vector<bool>{false}, std::vector<bool>{true, false}}) {
        const auto result = RunSeasonAction(folder, "LEAGUE.REC", {true, true, false}, answers);
        ASSERT_TRUE(result.ok());
        EXPECT_NE(result->step.kind, Kind::Run);
    }
    const auto beep = RunSeasonAction(folder, "LEAGUE.REC", {false, false, true}, {});
    ASSERT_TRUE(beep.ok());
    EXPECT_EQ(beep->step.kind, Kind::Beep);
    EXPECT_EQ(Bytes("LEAGUE.REC"), players);
    EXPECT_EQ(Bytes("Settings.qvl"), settings);
}

// The season box alone just beeps; the clearing needs the scores box too, plus both yeses. Only
// then does the stored count drop from 2 to 0.
TEST_F(SeasonFiles, ClearingTheSeasonResetsTheStoredCount)
{
    const auto result = RunSeasonAction(folder, "LEAGUE.REC", {false, false, true}, {});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->step.kind, Kind::Beep);
    const auto cleared = RunSeasonAction(folder, "LEAGUE.REC", {true, false, true}, {true, true});
    ASSERT_TRUE(cleared.ok());
    EXPECT_EQ(cleared->step.kind, Kind::Run);
    EXPECT_EQ(ReadSettings(folder)->seasonRoundCount, 0);
}

// The first run does the real clearing and must be able to write, so the fault is installed after
// it. Matching bytes alone would not tell a skipped write from an identical one.
TEST_F(SeasonFiles, AClearingThatFindsNothingToClearWritesNothing)
{
    ASSERT_TRUE(RunSeasonAction(folder, "LEAGUE.REC", {true, false, true}, {true, true}).ok());
    const auto players = Bytes("LEAGUE.REC");
    // Any write would fail here, so success shows that none was tried.
    const test::WriteHookFault fault(WriteStep::CreateTemp, test::WriteHookFault::Action::Fail);
    const auto again = RunSeasonAction(folder, "LEAGUE.REC", {true, false, true}, {true, true});
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again->step.kind, Kind::Run);
    EXPECT_EQ(Bytes("LEAGUE.REC"), players);
}

struct SeasonFault {
    const char* name;
    SeasonBoxes boxes;  // an update or a clearing of the season: both write the settings
    std::vector<bool> answers;
    WriteStep failAt;
    const char* file;   // the file whose step fails
    // Differs from the failing file in the intent case, where the message is expected to name the
    // competition.
    const char* named;  // the file the message names
};

// Joins the file fixture with gtest's parameter interface, because SeasonFiles itself carries no
// parameter.
class SeasonWriteFails : public SeasonFiles, public ::testing::WithParamInterface<SeasonFault> {};

// The competition and the round count change together, so that the next update never stores into the
// same slot twice: a failure at any step of either file leaves both as they were.
TEST_P(SeasonWriteFails, LeavesBothFilesAsTheyWereAndNamesTheFile)
{
    const auto players = Bytes("LEAGUE.REC");
    const auto settings = Bytes("Settings.qvl");
    // Set after both snapshots and limited to the one file, so steps on other files go through
    // normally. It stays in force until the test ends.
    const test::WriteHookFault fault(GetParam().failAt, test::WriteHookFault::Action::Fail, GetParam().file);
    const auto result = RunSeasonAction(folder, "LEAGUE.REC", GetParam().boxes, GetParam().answers);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, ErrorCode::Io);
    EXPECT_NE(result.error().message.find(GetParam().named), std::string::npos) << result.error().message;
    EXPECT_EQ(Bytes("LEAGUE.REC"), players);
    EXPECT_EQ(Bytes("Settings.qvl"), settings);
}

// Between them the cases fail at creating the temporary file, writing, syncing and recording the
// intent. They cover both files, and both an update and a clearing of the season.
INSTANTIATE_TEST_SUITE_P(Cases, SeasonWriteFails,
                         ::testing::Values(SeasonFault{"UpdateSettingsCreateTemp",
                                                       {true, true, false},
                                                       {true, true},
                                                       WriteStep::CreateTemp,
                                                       "Settings.qvl",
                                                       "Settings.qvl"},
                                           SeasonFault{"UpdateCompetitionWrite",
                                                       {false, true, false},
                                                       {true},
                                                       WriteStep::Write,
                                                       "LEAGUE.REC",
                                                       "LEAGUE.REC"},
                                           SeasonFault{"ClearSettingsSync",
                                                       {true, false, true},
                                                       {true, true},
                                                       WriteStep::Sync,
                                                       "Settings.qvl",
                                                       "Settings.qvl"},
                                           SeasonFault{"UpdateIntent",
                                                       {false, true, false},
                                                       {true},
                                                       WriteStep::WriteIntent,
                                                       "intent",
                                                       "LEAGUE.REC"}),
                         [](const ::testing::TestParamInfo<SeasonFault>& param) { return param.param.name; });

}  // namespace
}  // namespace quorvel
