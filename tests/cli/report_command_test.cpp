/*
 * Runs the report command through test::RunCli on a league written into a temporary folder, then
 * judges the run by its exit code, stdout and stderr. Expected output comes from golden files,
 * parsed JSON, exact CSV bytes or the same report run in memory. A run can also change the folder,
 * so some tests read the players or the settings back from disk afterwards. Where a test runs the
 * command twice on one folder, the second run starts from what the first one left there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/common/cp1252.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "golden.h"
#include "league_fixture.h"
#include "report_run.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

class ReportCommandTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so results that one test writes into
    // the records cannot reach another.
    void SetUp() override { test::SampleLeague().WriteTo(folder.path()); }

    test::CliRun Report(std::vector<std::string> args)
    {
        // The fixed date keeps dated pages equal to the golden files on whatever day the tests
        // run. It goes in front because --today stands before the subcommand, and the arguments
        // are taken by value so the insertion leaves the caller's table alone.
        args.insert(args.begin(), {"--today", "2026-12-22", "report", "LEAGUE.REC"});
        return test::RunCli(folder.path(), args);
    }

    PlayerRecords Players() const
    {
        auto all = OpenCompetitionFile(DataFolder(folder.path()), "LEAGUE.REC").ReadAll();
        // An ASSERT cannot be used in a function that returns a value, so a failed read is
        // recorded here and an empty list goes back. Callers therefore check the size before they
        // index.
        EXPECT_TRUE(all.ok());
        return all.ok() ? all->records : PlayerRecords{};
    }

    test::TempFolder folder;
};

TEST_F(ReportCommandTest, PrintsThePagesTheReportPrints)
{
    // The same pages as the core's golden files: the command adds nothing of its own.
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    };
    // The first case names neither group, basis nor output form and still expects the individual
    // gross print, which pins those three defaults. The third leaves out only the output form.
    const Case cases[] = {
        {{"--competition", "standard"}, "standard_individual_gross_print.txt"},
        {{"--competition", "callaway", "--group", "totals", "--basis", "net", "--print"},
         "callaway_totals_net_print.txt"},
        {{"--competition", "quota", "--group", "within", "--basis", "gross"}, "quota_within_gross_print.txt"},
    };
    for (const auto& c : cases) {
        const auto run = Report(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(test::MatchesGolden(run.out, c.golden));
    }
}

TEST_F(ReportCommandTest, GridAsJson)
{
    const auto run = Report({"--competition", "standard", "--group", "within", "--basis", "net", "--grid"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(test::MatchesGolden(run.out, "cli_standard_within_net_grid.json"));
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["caption"], "Net Sort -  Standard  In Group");
    EXPECT_EQ(json["heading"], nlohmann::json({"GR", "NT", "PLAYER", "GR", "HC", "NT"}));
    // Eight rows less two separators leaves six rows for the groups. The check has to stop the
    // test, because the lines below index into the array.
    ASSERT_EQ(json["rows"].size(), 8u);  // three groups, two separators between them
    // Rows 0 to 2 are the first group, so row 3 is the first separator. It has six empty cells,
    // one for each heading, and is not an empty array.
    EXPECT_EQ(json["rows"][3], nlohmann::json({"", "", "", "", "", ""}));
    // The blank before the name belongs to the cell and stays in the JSON.
    EXPECT_EQ(json["rows"][0][2], " ANNE ARCHER");
}

TEST_F(ReportCommandTest, GridAsCsvKeepsRowsWithText)
{
    const auto run = Report({"--competition", "hidden", "--group", "totals", "--basis", "gross", "--csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(test::MatchesGolden(run.out, "cli_hidden_totals_gross.csv"));
    // The heading has 21 characters and its line end two, hence 23. CSV lines end in CR LF.
    EXPECT_EQ(run.out.substr(0, 23), "GR,NT,PLAYER,GR,HC,NT\r\n");
    EXPECT_EQ(run.out.find("\r\n\r\n"), std::string::npos);
}

TEST_F(ReportCommandTest, NamesLeaveAsUtf8AndCsvQuotesWhatItMust)
{
    test::LeagueFixture league;
    // The name holds a CP1252 letter, quotes and a comma, so one record exercises both the
    // conversion to UTF-8 and the CSV quoting. Relative with an empty list gives a round of 72.
    league.AddPlayer("JOS\xC9 \"JO\", SR", 1, 0, test::Relative(league.course, {}));
    test::TempFolder other;
    league.WriteTo(other.path());
    const auto csv =
        test::RunCli(other.path(), {"report", "LEAGUE.REC", "--competition", "standard", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The byte C9 leaves as C3 89, the inner quotes are doubled, and the whole field is quoted
    // with its leading blank inside. The unused NT cell near the start stays empty between two
    // commas.
    EXPECT_EQ(csv.out, "GR,NT,PLAYER,GR,HC,NT\r\n 1,,\" JOS\xC3\x89 \"\"JO\"\", SR\",72,0,72\r\n");
    const auto print = test::RunCli(other.path(), {"report", "LEAGUE.REC", "--competition", "standard"});
    // The printed form has the same UTF-8 letter but no CSV quoting, and its lines end in a bare
    // line feed.
    EXPECT_NE(print.out.find("    1      JOS\xC3\x89 \"JO\", SR\n"), std::string::npos) << print.out;
}

TEST_F(ReportCommandTest, PrintedTextOfManyBlocksLeavesWhole)
{
    // Some 160 kilobytes of listing, every name with a letter that UTF-8 writes in two bytes: the
    // command converts and writes the text a block at a time, and the blocks must join up exactly.
    test::LeagueFixture league;
    for (int i = 1; i <= 1500; ++i) {
        // The running number makes each name unique, and the remainders vary the other values, so
        // a block that is lost, doubled or swapped changes the text.
        league.AddPlayer(
            "\xC9LISE " + std::to_string(i), 1 + i % 5, i % 30,
            test::Relative(league.course, {i % 3, 1, 0, 0, 1, 0, 2, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}));
    }
    test::TempFolder other;
    league.WriteTo(other.path());
    const auto print = test::RunCli(
        other.path(), {"--today", "2026-12-22", "report", "LEAGUE.REC", "--competition", "standard"});
    ASSERT_EQ(print.exitCode, 0) << print.err;
    // The same league runs in memory with the selection that the command line above gets by
    // default. The two texts can only match if both runs also date their pages alike.
    const auto inMemory = test::RunSelection(
        league, {CompType::Standard, GroupMethod::Individual, SortBasis::Gross, OutputMode::Print});
    // Without this check a shorter listing could fit into one block, and the test would pass
    // without ever joining two. The size is that of the CP1252 text, before the conversion makes
    // it longer.
    ASSERT_GT(inMemory->printer.Text().size(), 2u * 64 * 1024);  // more than two blocks
    EXPECT_EQ(print.out, Cp1252ToUtf8(inMemory->printer.Text()));
}

TEST_F(ReportCommandTest, WritesTheResultsIntoTheRecords)
{
    // The grid form only shows the results on the terminal, yet the run must store them in the
    // competition file as well.
    ASSERT_EQ(Report({"--competition", "callaway", "--basis", "net", "--grid"}).exitCode, 0);
    auto players = Players();
    ASSERT_EQ(players.size(), 8u);
    EXPECT_EQ(players[3].doubleParReduction, 3);
    EXPECT_EQ(players[3].callawayDeduction, 22);
    EXPECT_NEAR(players[3].callawayNet, 80.044, 1e-9);

    ASSERT_EQ(Report({"--competition", "quota", "--basis", "net", "--csv"}).exitCode, 0);
    players = Players();
    EXPECT_EQ(players[0].quotaPointsNet, 38);
    // A net run fills only the net points, and the gross points stay at 0.
    EXPECT_EQ(players[0].quotaPointsGross, 0);
    EXPECT_EQ(players[3].callawayDeduction, 22) << "the quota run leaves the Callaway results";
}

TEST_F(ReportCommandTest, PrintedGrossListingKeepsTheHoleAverages)
{
    ASSERT_EQ(Report({"--competition", "standard", "--basis", "net"}).exitCode, 0);
    // The count is still 0 after a printed net listing, so the 7 found below must come from the
    // gross run.
    EXPECT_EQ(ReadSettings(DataFolder(folder.path()))->holeAverageCount, 0);
    ASSERT_EQ(Report({"--competition", "standard"}).exitCode, 0);
    const auto settings = ReadSettings(DataFolder(folder.path()));
    ASSERT_TRUE(settings.ok());
    EXPECT_EQ(settings->holeAverageCount, 7);
    EXPECT_FLOAT_EQ(settings->holeAverage[0], 4.7f);
}

TEST_F(ReportCommandTest, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;  // part of stderr
    };
    // Exit code 1 means the command line was understood but has no report to offer. Exit code 2
    // means the command line itself was turned down.
    const Case cases[] = {
        {{"--competition", "match", "--group", "totals"},
         1,
         "There is no report for this selection: Match Play with Group Totals"},
        {{"--competition", "match", "--group", "season", "--grid"}, 1, "Match Play with Multiple Rounds"},
        {{"--competition", "bogus"}, 2, "bogus"},
        {{"--competition", "standard", "--grid", "--csv"}, 2, "excludes"},
        {{"--group", "within"}, 2, "--competition"},
    };
    for (const auto& c : cases) {
        const auto run = Report(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Errors go to stderr alone, so a program reading stdout never takes a refusal for a
        // report.
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(ReportCommandTest, CompetitionNamedAsTypedWithoutItsExtension)
{
    // The file on disk is LEAGUE.REC. The lower-case name without an extension must find it and
    // print the same page as the full name does.
    const auto typed = test::RunCli(
        folder.path(), {"--today", "2026-12-22", "report", "league", "--competition", "standard"});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_TRUE(test::MatchesGolden(typed.out, "standard_individual_gross_print.txt"));
}

TEST_F(ReportCommandTest, CompetitionFileMustExist)
{
    const auto run = test::RunCli(folder.path(), {"report", "NOSUCH.REC", "--competition", "standard"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("NOSUCH.REC"), std::string::npos);
    std::error_code ec;
    // Looking for a competition must not create it. The error_code overload reports a file system
    // error without throwing.
    EXPECT_FALSE(std::filesystem::exists(folder / "NOSUCH.REC", ec));
}

}  // namespace
}  // namespace quorvel
