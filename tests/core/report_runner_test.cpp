/*
 * Runs whole reports against a sample league written to a temporary folder and checks what reaches
 * the disk, the printer and the grid. The fixture writes the league files before each test body;
 * Run then hands RunReport the folder, a competition file name, a fixed date and the fixture's
 * printer. The file checks compare raw bytes or inodes taken before and after a run, so they
 * notice changes that decoded records could hide.
 */
#include "core/competitions/report_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/data/competition_file.h"
#include "core/reports/text_printer.h"
#include "league_fixture.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

constexpr CalendarDate kToday{2026, 12, 22};

class ReportRunnerTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so results stored by one test are not there for
    // the next.
    void SetUp() override { test::SampleLeague().WriteTo(folder.path()); }

    Result<ReportRunResult> Run(const ReportSelection& selection, const std::string& name = "LEAGUE.REC")
    {
        // Only the printer is set in the options; the refusal test calls RunReport directly to
        // leave it out.
        return RunReport(DataFolder(folder.path()), name, selection, kToday, {.printer = &printer});
    }

    test::TempFolder folder;
    TextPrinter printer;
};

TEST_F(ReportRunnerTest, KeepsEveryOtherByteOfTheCompetitionFile)
{
    const auto before = test::ReadBytes(folder / "LEAGUE.REC");

    ASSERT_TRUE(Run({CompType::Callaway, GroupMethod::Individual, SortBasis::Net, OutputMode::Print}).ok());
    const auto after = test::ReadBytes(folder / "LEAGUE.REC");
    // The loop reads both arrays with one index, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(after.size(), before.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            // The file is a row of fixed-length player records, so the remainder is the offset
            // within one record. Only the first 8 records may change, and in them only the 12
            // bytes 1292 to 1303.
            const std::size_t offset = i % kPlayerRecordLength;
            EXPECT_TRUE(i < 8 * kPlayerRecordLength && offset >= 1292 && offset < 1304) << "byte " << i;
            ++changed;
        }
    }
    // Without this the test would also pass if the run had stored nothing.
    EXPECT_GT(changed, 0u);
}

TEST_F(ReportRunnerTest, ReportsThatChangeNothingLeaveTheFilesAlone)
{
    const auto competition = test::ReadBytes(folder / "LEAGUE.REC");
    const auto settings = test::ReadBytes(folder / "Settings.qvl");
    ASSERT_TRUE(
        Run({CompType::Standard, GroupMethod::WithinGroups, SortBasis::Gross, OutputMode::Display}).ok());
    ASSERT_TRUE(Run({CompType::Standard, GroupMethod::Individual, SortBasis::Net, OutputMode::Print}).ok());
    EXPECT_EQ(test::ReadBytes(folder / "LEAGUE.REC"), competition);
    EXPECT_EQ(test::ReadBytes(folder / "Settings.qvl"), settings);
}

// A file is replaced by renaming a new one over it, so an untouched file keeps its inode.
ino_t Inode(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

TEST_F(ReportRunnerTest, AReportThatComesToTheStoredResultsWritesNothing)
{
    // The order matters: each selection has to come to results that differ from those the one
    // before it left in the file, or its first run would write nothing and the inode check would
    // fail.
    const ReportSelection selections[] = {
        {CompType::Callaway, GroupMethod::Individual, SortBasis::Net, OutputMode::Print},
        {CompType::HiddenHole, GroupMethod::GroupTotals, SortBasis::Gross, OutputMode::Display},
        {CompType::QuotaPoints, GroupMethod::WithinGroups, SortBasis::Net, OutputMode::Display},
        {CompType::MatchPlay, GroupMethod::Individual, SortBasis::Gross, OutputMode::Print},
    };
    const auto file = folder / "LEAGUE.REC";
    for (const auto& selection : selections) {
        const std::string report(CompTypeCaption(selection.compType));
        const auto before = Inode(file);
        ASSERT_TRUE(Run(selection).ok()) << report;
        // The new file exists before the rename drops the old one, so the two cannot share an
        // inode and a write shows even if the bytes happen to match.
        EXPECT_NE(Inode(file), before) << report << ": the new results are written";
        const auto written = Inode(file);
        const auto bytes = test::ReadBytes(file);
        ASSERT_TRUE(Run(selection).ok()) << report;
        EXPECT_EQ(Inode(file), written) << report << ": the same results again are not";
        EXPECT_EQ(test::ReadBytes(file), bytes) << report;
    }
}

TEST_F(ReportRunnerTest, MakesAGridForTheDisplay)
{
    const auto run =
        Run({CompType::QuotaPoints, GroupMethod::Individual, SortBasis::Gross, OutputMode::Display});
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run->grid.has_value());
    EXPECT_EQ(run->grid->RowCount(), 26);  // 8 players
    EXPECT_EQ(run->grid->caption(), "Gross Quota Points  Individual ");
    EXPECT_EQ(run->playerCount, 8);
    // The run was given a printer too, but a display report leaves it unused.
    EXPECT_TRUE(printer.lines().empty());
}

TEST_F(ReportRunnerTest, WithoutItsCourseSettingTheRoundHasNoPars)
{
    std::filesystem::remove(folder / "Courses.qvl");
    // A missing course file does not fail the run; the round is worked out without pars.
    ASSERT_TRUE(Run({CompType::Callaway, GroupMethod::Individual, SortBasis::Net, OutputMode::Print}).ok());
    // The record is read back from disk, so the check covers what the run stored and not just its
    // return value.
    auto all = OpenCompetitionFile(DataFolder(folder.path()), "LEAGUE.REC").ReadAll();
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all->records[3].doubleParReduction, 0) << "no par, no double-par limit";
}

TEST_F(ReportRunnerTest, Refusals)
{
    const ReportSelection print{CompType::Standard, GroupMethod::Individual, SortBasis::Gross,
                                OutputMode::Print};
    const auto missing = Run(print, "NOSUCH.REC");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, ErrorCode::NotFound);
    // Asking for a missing competition must not create its file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder / "NOSUCH.REC"));

    // A name that leads out of the data folder is refused.
    EXPECT_FALSE(Run(print, "../LEAGUE.REC").ok());

    const auto noReport =
        Run({CompType::MatchPlay, GroupMethod::GroupTotals, SortBasis::Gross, OutputMode::Print});
    ASSERT_FALSE(noReport.ok());
    EXPECT_EQ(noReport.error().message,
              "There is no report for this selection: Match Play with Group Totals");

    // The same selection succeeds elsewhere with a printer; with empty options a print report has
    // nowhere to go and fails.
    const auto noPrinter = RunReport(DataFolder(folder.path()), "LEAGUE.REC", print, kToday, {});
    EXPECT_FALSE(noPrinter.ok());
}

TEST_F(ReportRunnerTest, EmptyCompetitionRunsNothing)
{
    // A file of zero bytes is a valid competition without players: the run succeeds, prints no
    // lines and leaves the file at zero bytes.
    test::WriteBytes(folder / "EMPTY.REC", {});
    const auto run =
        Run({CompType::Callaway, GroupMethod::GroupTotals, SortBasis::Net, OutputMode::Print}, "EMPTY.REC");
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->playerCount, 0);
    EXPECT_TRUE(printer.lines().empty());
    EXPECT_TRUE(test::ReadBytes(folder / "EMPTY.REC").empty());
}

}  // namespace
}  // namespace quorvel
