// The demo league under the World Handicap System: switching the rules, the day's PCC, the marks of the
// differentials that count.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "cli_runner.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/rules/whs_rules.h"

namespace quorvel {
namespace {

using test::RunCli;

const std::string kDemo = "THURSDAY.REC";

// Takes the whole folder as a map from file name to content, so comparing two maps finds added and
// missing files as well as changed bytes. Files ending in .lock are left out and so never count as
// a difference.
std::map<std::string, Bytes> FilesOf(const std::filesystem::path& folder)
{
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".lock") {
            files[entry.path().filename().string()] = test::ReadBytes(entry.path());
        }
    }
    return files;
}

int Count(const std::string& text, char c)
{
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

// Gives each test its own copy of the demo league, so that rounds and settings can be written
// without touching the samples.
class HandicapRulesCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two parent_path steps lead from the test data to the samples: x/tests/data gives
        // x/samples/demo.
        const auto demo =
            std::filesystem::path(QUORVEL_TEST_DATA).parent_path().parent_path() / "samples" / "demo";
        for (const auto& entry : std::filesystem::directory_iterator(demo)) {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        }
        // Saving the settings once stores the window's defaults for the allowances; from then on a change
        // of the rules is the only change.
        ASSERT_EQ(Cli({"settings", "handicapRules=USGA"}).exitCode, 0);
    }

    test::CliRun Cli(std::vector<std::string> args)
    {
        // The date goes in front of the command, where the global options stand. args is a copy,
        // so the caller's list is unchanged.
        args.insert(args.begin(), {"--today", "2026-05-14"});
        return RunCli(folder.path(), args);
    }

    // Opens the file anew on each call and so sees what the last command wrote. The result is
    // dereferenced unchecked: n must be a stored player.
    PlayerRecord Player(int n) { return *OpenCompetitionFile(DataFolder(folder.path()), kDemo).Read(n); }

    CourseRecord Course() { return OpenCourseFile(DataFolder(folder.path())).Read(1).value(); }

    // Par, bogey and double bogey in turn: within net double bogey for any player with an index.
    std::string Round()
    {
        const CourseRecord course = Course();
        std::string holes;
        // Round sets gross as a side effect. It is reset here so that it holds the total of the
        // latest call only.
        gross = 0;
        for (std::size_t i = 0; i < kHoles; ++i) {
            // Each run of three holes adds 0 + 1 + 2 = 3 strokes to par.
            const int score = course.par[i] + static_cast<int>(i % 3);
            gross += score;
            holes += (i == 0 ? "" : ",") + std::to_string(score);
        }
        return holes;
    }

    int gross = 0;

    test::TempFolder folder;
};

TEST_F(HandicapRulesCli, SwitchingToWhsAndBackKeepsEveryByteWhsDoesNotOwn)
{
    const auto before = FilesOf(folder.path());
    ASSERT_EQ(Cli({"settings", "handicapRules=WHS"}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(folder / "Settings.qvl")[349], 'W');
    // These commands only read. The comparison of the whole folder after switching back would show
    // any byte they wrote.
    for (const std::vector<std::string>& look :
         {std::vector<std::string>{"players", kDemo},
          {"history", kDemo, "2"},
          {"handicap-report", kDemo, "2"},
          {"report", kDemo, "--competition", "standard", "--group", "individual", "--basis", "net"}}) {
        ASSERT_EQ(Cli(look).exitCode, 0) << look[0];
    }
    // The older rules are chosen through usgaRules here and through handicapRules elsewhere;
    // either way the settings must end up with the same bytes as before.
    ASSERT_EQ(Cli({"settings", "usgaRules=Y"}).exitCode, 0);
    EXPECT_EQ(FilesOf(folder.path()), before);

    // A round under WHS changes only the round, the games, the index and the course handicap; the
    // per-hole maximum code and everything else stay as they were.
    ASSERT_EQ(Cli({"settings", "handicapRules=WHS"}).exitCode, 0);
    // Taken after the switch to WHS and before the round, so the differences found below come from
    // the round alone.
    const Bytes player3 = Player(3).Encode();
    ASSERT_EQ(Cli({"round", kDemo, "3", "--holes", Round()}).exitCode, 0);
    ASSERT_EQ(Cli({"settings", "handicapRules=USGA"}).exitCode, 0);
    const auto after = FilesOf(folder.path());
    EXPECT_EQ(after.at("Settings.qvl"), before.at("Settings.qvl"));
    EXPECT_EQ(after.at("Courses.qvl"), before.at("Courses.qvl"));
    const Bytes played = Player(3).Encode();
    // The offsets a round may change, as half-open ranges: 28 to 33 and 42 to 579. Offsets 34 to
    // 41 lie between them and must stay the same.
    const auto owned = [](std::size_t offset) {
        return (offset >= 28 && offset < 34) || (offset >= 42 && offset < 580);
    };
    for (std::size_t offset = 0; offset < kPlayerRecordLength; ++offset) {
        if (!owned(offset)) {
            EXPECT_EQ(played[offset], player3[offset]) << offset;
        }
    }
    EXPECT_EQ(Player(3).histScore[0], gross);
    for (const int other : {1, 2, 4, 5, 6, 7, 8}) {
        // Records have a fixed length and players count from 1, so player 4 starts three record
        // lengths into the file. The encoded temporary lives until the end of the full expression,
        // which keeps its iterator valid during the comparison.
        const auto begin = before.at(kDemo).begin() + static_cast<long>((other - 1) * kPlayerRecordLength);
        EXPECT_TRUE(std::equal(begin, begin + kPlayerRecordLength, Player(other).Encode().begin())) << other;
    }
}

TEST_F(HandicapRulesCli, TheDaysPccGoesIntoTheDifferential)
{
    ASSERT_EQ(Cli({"settings", "handicapRules=WHS"}).exitCode, 0);
    const CourseRecord course = Course();
    const std::string round = Round();
    // Works out the differential in whole tenths and turns it into a Single as the record holds
    // it, so 84 tenths become 8.4. It reads gross, so Round must have run first.
    const auto expected = [&](int pcc) {
        const long tenths =
            WhsDifferential(gross, course.rating[kTotal], course.slope[kTotal], pcc).Rounded();
        return static_cast<float>(static_cast<double>(tenths) / 10.0);
    };
    // If both adjustments rounded to the same tenth, the checks below could not tell whether the
    // PCC was used.
    ASSERT_NE(expected(2), expected(0));

    ASSERT_EQ(Cli({"round", kDemo, "1", "--holes", round, "--pcc", "2"}).exitCode, 0);
    EXPECT_EQ(Player(1).histScore[0], gross);
    EXPECT_FLOAT_EQ(Player(1).histDiff[0], expected(2));
    // A PCC stored in the settings applies to a round entered without --pcc.
    ASSERT_EQ(Cli({"settings", "pcc=-1"}).exitCode, 0);
    ASSERT_EQ(Cli({"round", kDemo, "2", "--holes", round}).exitCode, 0);
    EXPECT_FLOAT_EQ(Player(2).histDiff[0], expected(-1));
    const Bytes player3 = Player(3).Encode();
    // A PCC of 4 is refused with exit code 2, and the player's record must stay as it was.
    EXPECT_EQ(Cli({"round", kDemo, "3", "--holes", round, "--pcc", "4"}).exitCode, 2);
    EXPECT_EQ(Player(3).Encode(), player3);
}

TEST_F(HandicapRulesCli, HistoryReportAndPlayersShowTheWhsFigures)
{
    ASSERT_EQ(Cli({"settings", "handicapRules=WHS"}).exitCode, 0);
    const auto history = Cli({"history", kDemo, "4"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    EXPECT_NE(history.out.find("Counts"), std::string::npos);
    // ten games: the lowest 3 count
    EXPECT_EQ(Count(history.out, '*'), WhsDifferentialsUsed(10).count) << history.out;

    const auto report = Cli({"handicap-report", kDemo, "4"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(Count(report.out, '*'), 3) << report.out;

    const auto players = Cli({"players", kDemo});
    ASSERT_EQ(players.exitCode, 0);
    const PlayerRecord tom = Player(4);
    std::vector<long> differentials;
    // The stored Singles are not exact tenths, so each is multiplied by 10 and rounded to recover
    // the whole number the index is worked out from.
    for (int slot = 0; slot < 10; ++slot) {
        differentials.push_back(std::lround(tom.histDiff[static_cast<std::size_t>(slot)] * 10.0F));
    }
    const long index = WhsIndexTenths(differentials).value();
    // Starts at Tom's row so that figures of the players above him cannot match. If the row is
    // missing, substr throws and the test fails here.
    const auto line = players.out.substr(players.out.find(" 4  TOM KOWALSKI"));
    EXPECT_NE(line.find(fmt::format("{:>5.1f}", static_cast<double>(index) / 10.0)), std::string::npos)
        << line;
    EXPECT_NE(line.find(" - "), std::string::npos) << line;  // no per-hole maximum code under WHS

    ASSERT_EQ(Cli({"settings", "handicapRules=USGA"}).exitCode, 0);
    EXPECT_EQ(Count(Cli({"handicap-report", kDemo, "4"}).out, '*'), 0);  // the older rules show no marks
}

}  // namespace
}  // namespace quorvel
