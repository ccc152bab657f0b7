// report, handicap-report and players saving PDF, CSV and HTML files: the files hold what the
// terminal forms show, and a report that cannot be saved leaves no file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "league_fixture.h"
#include "saved_files.h"

namespace quorvel {
namespace {

// Gives the first player of the sample league a history of two games, because the handicap report
// needs stored games to print. Player 3 gets none here, and the refusal test relies on that.
class SavedReportsCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto league = test::SampleLeague();
        PlayerRecord& anne = league.players[0];
        // The three lists run in parallel: entry 0 is the game of 12-15-26 with score 80 and
        // differential 8.4, entry 1 the older one. gamesPlayed has to agree with their length.
        anne.histScore = {80, 84};
        anne.histDiff = {8.4f, 11.9f};
        anne.histDate = {"12-15-26", "12-08-26"};
        anne.gamesPlayed = 2;
        // The history must be set before this call, since the command sees only what is in the
        // files.
        league.WriteTo(folder.path());
    }

    test::CliRun Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--today", "2026-12-22"});
        return test::RunCli(folder.path(), args);
    }

    // The command echoes the path it was given, so the tests use this same text both as argument
    // and as expected output.
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    std::string Saved(const std::string& name) const
    {
        const auto bytes = test::ReadBytes(folder / name);
        return {bytes.begin(), bytes.end()};
    }

    // The rows of the grid the terminal gets as JSON, trimmed as the files have them.
    test::Table GridRows(const std::vector<std::string>& selection)
    {
        // Works on a copy, so the caller can use the selection again for the saved forms. If the
        // run fails, its output is no JSON and parse throws, which fails the test.
        auto args = selection;
        args.push_back("--grid");
        const auto json = nlohmann::json::parse(Run(args).out);
        test::Table rows;
        const auto trimmed = [](const nlohmann::json& cells) {
            std::vector<std::string> out;
            for (const auto& cell : cells) {
                // The string is built within this statement, while the temporary that get returns
                // is still alive.
                out.emplace_back(TrimBlanks(cell.get<std::string>()));
            }
            return out;
        };
        // The heading goes in first, so the table has the same order as the rows read from the
        // files.
        rows.push_back(trimmed(json["heading"]));
        for (const auto& row : json["rows"]) {
            rows.push_back(trimmed(row));
        }
        return rows;
    }

    test::TempFolder folder;
};

TEST_F(SavedReportsCommandTest, ReportFilesHoldTheGridAndThePages)
{
    const std::vector<std::vector<std::string>> selections = {
        {"report", "LEAGUE", "--competition", "callaway", "--basis", "net"},
        {"report", "LEAGUE", "--competition", "standard", "--group", "within"},
        {"report", "LEAGUE", "--competition", "skins"},
    };
    for (const auto& selection : selections) {
        const auto rows = GridRows(selection);
        for (const auto& [option, name] : {std::pair{"--csv", "r.csv"}, std::pair{"--html", "r.html"}}) {
            auto args = selection;
            // With a path after it, --csv or --html saves a file. The terminal then gets only that
            // path and none of the report.
            args.insert(args.end(), {option, Path(name)});
            const auto run = Run(args);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, Path(name) + "\n");
        }
        // The first three bytes of the file come before the caption and would spoil the first
        // field, so they are cut off before parsing.
        const auto csv = test::ParseCsv(Saved("r.csv").substr(3));
        ASSERT_TRUE(csv.ok);
        // The first CSV record is the caption, which the grid rows lack, so the comparison starts
        // at the second. The HTML rows below have no caption among them and are compared whole.
        EXPECT_EQ(test::Table(csv.records.begin() + 1, csv.records.end()), rows);
        const auto html = test::ParseHtml(Saved("r.html"));
        EXPECT_EQ(html.errors, 0);
        EXPECT_EQ(html.rows, rows);

        auto args = selection;
        // The PDF gets a run of its own, since report refuses --pdf together with --html.
        args.insert(args.end(), {"--pdf", Path("r.pdf")});
        ASSERT_EQ(Run(args).exitCode, 0);
        const auto printed = Run(selection).out;
        const auto pdf = test::ReadPdf(folder / "r.pdf");
        EXPECT_EQ(pdf.complaints, "");
        // Only the words are compared, because the spacing of the printed text need not survive in
        // a PDF. The terminal text goes in as a single page, while the PDF has one text for each
        // page.
        EXPECT_EQ(test::PageWords(pdf.pageTexts), test::PageWords({printed}));
    }
}

TEST_F(SavedReportsCommandTest, HandicapReportAndListSaved)
{
    ASSERT_EQ(Run({"handicap-report", "LEAGUE", "1", "--pdf", Path("h.pdf")}).exitCode, 0);
    const auto pdf = test::ReadPdf(folder / "h.pdf");
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(test::PageWords(pdf.pageTexts), test::PageWords({Run({"handicap-report", "LEAGUE", "1"}).out}));

    // Unlike report, players accepts the three forms in one run, and it lists the saved paths in
    // the order CSV, HTML, PDF.
    const auto saved =
        Run({"players", "LEAGUE", "--csv", Path("l.csv"), "--html", Path("l.html"), "--pdf", Path("l.pdf")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, Path("l.csv") + "\n" + Path("l.html") + "\n" + Path("l.pdf") + "\n");
    const auto csv = test::ParseCsv(Saved("l.csv").substr(3));
    ASSERT_EQ(csv.records.size(), 10u);  // caption, headings, eight players
    EXPECT_EQ(csv.records[0][0], "Handicap List  FIXTURE LINKS");
    EXPECT_EQ(csv.records[1], (std::vector<std::string>{"NO", "GR", "PLAYER", "HI", "HC", "GMS"}));
    // The last cell is the gamesPlayed of 2 from SetUp, so the list is seen to read the stored
    // history.
    EXPECT_EQ(csv.records[2], (std::vector<std::string>{"1", "1", "ANNE ARCHER", "0.0", "8", "2"}));
    // One heading and eight players make nine rows, one fewer than the CSV has with its caption.
    EXPECT_EQ(test::ParseHtml(Saved("l.html")).rows.size(), 9u);
    EXPECT_NE(test::ReadPdf(folder / "l.pdf").pageTexts.at(0).find("ANNE ARCHER"), std::string::npos);
}

TEST_F(SavedReportsCommandTest, BareCsvStillWritesToTheTerminal)
{
    const auto run = Run({"report", "LEAGUE", "--competition", "standard", "--csv"});
    ASSERT_EQ(run.exitCode, 0);
    // The heading must be the very first thing in the output: the terminal form has neither the
    // caption nor the leading bytes of the saved file.
    EXPECT_TRUE(run.out.starts_with("GR,NT,PLAYER,GR,HC,NT\r\n"));
}

TEST_F(SavedReportsCommandTest, WhatCannotBeSavedLeavesNoFile)
{
    test::LeagueFixture empty;
    // A league without players gives a report with no pages, so there is nothing to put into a
    // PDF.
    empty.WriteTo(folder.path(), "EMPTY.REC");
    // The first three cases fail while the report is made or saved and end with 1. The last two
    // combine options that exclude each other and end with 2.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"report", "EMPTY", "--competition", "standard", "--pdf", Path("x.pdf")}, 1, "printed no page"},
        {{"handicap-report", "LEAGUE", "3", "--pdf", Path("x.pdf")}, 1, "Player 3 has no stored games"},
        {{"report", "LEAGUE", "--competition", "standard", "--csv", Path("no/such/folder/x.csv")},
         1,
         "x.csv"},
        {{"report", "LEAGUE", "--competition", "standard", "--pdf", Path("x.pdf"), "--html", Path("x.html")},
         2,
         "excludes"},
        {{"report", "LEAGUE", "--competition", "standard", "--grid", "--pdf", Path("x.pdf")}, 2, "excludes"},
    };
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Checked after each case, because the cases share these file names and a leftover should
        // be pinned on the run that made it.
        EXPECT_FALSE(std::filesystem::exists(folder / "x.pdf"));
        EXPECT_FALSE(std::filesystem::exists(folder / "x.html"));
    }
}

}  // namespace
}  // namespace quorvel
