// The fault sweep: every writing command of quorvel-cli runs once for each of its file operations
// with that operation failing, writing short, finding the disk full or killing the program. After the
// next start, the data folder (and the backup folder) must be wholly as before the command or wholly
// as after it, and the exit status must tell which: 0 only when the change was made, 1 (with a reason
// on stderr) only when nothing was changed.
//
// The quick form, which the test command runs, tries failures and kills at every operation; set
// QUORVEL_SWEEP=long to add short writes and a full disk at every operation as well.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::TempFolder;

using FolderState = std::map<std::string, std::string>;  // "data/NAME" or "backup/NAME" -> bytes

const std::string kPars = "4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4";
// Each rank from 1 to 18 appears once, odd ones on the first nine holes and even ones on the
// second.
const std::string kRanks = "1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18";
// The date is fixed so that output depending on the day cannot differ between the clean run and
// the faulted runs, which are compared byte for byte.
const std::vector<std::string> kToday = {"--today", "2026-12-22"};

// Keys are paths relative to the root, so two copies of a league in different places compare
// equal. A leftover temporary file counts as a difference, while the lock file and empty folders
// do not.
FolderState Snapshot(const fs::path& root)
{
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename() != ".quorvel.lock") {
            std::ifstream in(entry.path(), std::ios::binary);
            state[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    }
    return state;
}

// Puts the fixed date ahead of the command's own words and swaps an argument that is exactly
// BACKUP for this root's backup folder. The command tables can thus be constants, although each
// test works in a folder of its own.
CliRun RunIn(const fs::path& root, std::vector<std::string> args, const std::string& environment = "")
{
    args.insert(args.begin(), kToday.begin(), kToday.end());
    for (auto& arg : args) {
        if (arg == "BACKUP") {
            arg = (root / "backup").string();
        }
    }
    return test::RunCli(root / "data", args, environment);
}

// A league to work on: two course settings, a competition of three players with rounds and one
// stored season round, and a backup of it.
void MakeLeague(const fs::path& root)
{
    fs::create_directories(root / "data");
    fs::create_directories(root / "backup");
    // The order matters: the season update needs the rounds entered before it, and the backup is
    // taken before the last rounds and the course update. League and backup therefore differ at
    // the end, which gives both the Backup and the Restore command something to change.
    const std::vector<std::vector<std::string>> steps = {
        {"course", "add", "OAK HILLS", "--par", kPars, "--rank", kRanks, "--rating", "35,36", "--slope",
         "120,122"},
        {"course", "add", "PINE VALLEY", "--par", kPars, "--rank", kRanks, "--rating", "34,35", "--slope",
         "115,118"},
        {"new", "league", "--course", "1"},
        {"player", "add", "LEAGUE.REC", "ANN PAR", "--index", "5.4", "--course", "1"},
        {"player", "add", "LEAGUE.REC", "BOB BOGEY", "--index", "18.2", "--group", "2"},
        {"player", "add", "LEAGUE.REC", "CY EAGLE", "--index", "9.0", "--group", "2"},
        {"round", "LEAGUE.REC", "1", "--holes", "5,4,6,3,5,4,4,5,6,4,4,5,3,5,4,4,5,4"},
        {"round", "LEAGUE.REC", "2", "--total", "96"},
        {"season", "LEAGUE.REC", "--update"},
        {"backup", "LEAGUE.REC", "--to", "BACKUP"},
        {"round", "LEAGUE.REC", "1", "--total", "83"},
        {"round", "LEAGUE.REC", "3", "--holes", "4,4,5,3,5,4,4,5,5"},
        {"course", "update", "1", "--rating", "35.5,36"},
    };
    for (const auto& step : steps) {
        const auto run = RunIn(root, step);
        ASSERT_EQ(run.exitCode, 0) << step[0] << ": " << run.err;
    }
}

// The name becomes part of the GoogleTest test name, so it must be unique within its table and use
// only letters and digits.
struct SweepCommand {
    const char* name;
    std::vector<std::string> args;
};

// Each command starts from a fresh copy of the same league, so the rows do not depend on one
// another. A row must succeed there and change at least one file, or the sweep's opening
// assertions fail.
const std::vector<SweepCommand> kCommands = {
    {"CourseAdd", {"course", "add", "MAPLE", "--rating", "33,34", "--slope", "110,111"}},
    {"CourseUpdate", {"course", "update", "2", "--slope", "119,120"}},
    {"CourseDelete", {"course", "delete", "2"}},
    {"Settings", {"settings", "hcpMultiplier=0.9", "roundListWrap=12"}},
    {"New", {"new", "friday", "--course", "2"}},
    {"Attach", {"attach", "LEAGUE.REC", "--course", "2"}},
    {"Remove", {"remove", "LEAGUE.REC"}},
    {"PlayerAdd", {"player", "add", "LEAGUE.REC", "DEE DIVOT", "--index", "22.1"}},
    {"PlayerEdit", {"player", "edit", "LEAGUE.REC", "2", "--index", "16.0"}},
    {"PlayerDelete", {"player", "delete", "LEAGUE.REC", "1"}},
    {"Round", {"round", "LEAGUE.REC", "2", "--total", "91", "--pt", "33"}},
    {"Clear", {"clear", "LEAGUE.REC", "1"}},
    {"HistoryEdit", {"history", "LEAGUE.REC", "1", "--edit", "1", "--score", "85"}},
    {"HistoryRemove", {"history", "LEAGUE.REC", "1", "--remove", "1"}},
    {"ReportCallaway", {"report", "LEAGUE.REC", "--competition", "callaway"}},
    {"ReportQuota", {"report", "LEAGUE.REC", "--competition", "quota", "--csv"}},
    {"SeasonUpdate", {"season", "LEAGUE.REC", "--update"}},
    {"SeasonClearScores", {"season", "LEAGUE.REC", "--update", "--clear-scores"}},
    {"SeasonClearSeason", {"season", "LEAGUE.REC", "--clear-scores", "--clear-season"}},
    {"Backup", {"backup", "LEAGUE.REC", "--to", "BACKUP"}},
    {"Restore", {"restore", "LEAGUE.REC", "--from", "BACKUP", "--yes"}},
};

// Reading commands change no file at all: not one operation of the kinds the shim counts.
const std::vector<SweepCommand> kReaders = {
    {"Players", {"players", "LEAGUE.REC"}},
    {"History", {"history", "LEAGUE.REC", "1"}},
    {"Courses", {"courses"}},
    {"Competitions", {"competitions"}},
    {"ReportStandard", {"report", "LEAGUE.REC", "--competition", "standard", "--grid"}},
    {"Chart", {"chart", "LEAGUE.REC", "1"}},
};

// Builds a shell export statement, closed by a semicolon so that a command can follow it. With
// `at` 0 no fault is set; at 3 with kind kill, it adds QUORVEL_FAULT_AT=3 and
// QUORVEL_FAULT_KIND=kill. An empty countFile leaves the counting file out.
std::string Environment(long at, const std::string& kind, const fs::path& countFile)
{
    // The preloaded shim comes ahead of the AddressSanitizer runtime, which would refuse to start
    // over that order unless the check is turned off. Options already set are kept, joined by a
    // colon.
    std::string env = "export LD_PRELOAD=" + test::ShellQuote(QUORVEL_FAULT_SHIM) +
                      " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
    if (at > 0) {
        env += " QUORVEL_FAULT_AT=" + std::to_string(at) + " QUORVEL_FAULT_KIND=" + kind;
    }
    if (!countFile.empty()) {
        env += " QUORVEL_FAULT_COUNT=" + test::ShellQuote(countFile.string());
    }
    return env + ";";
}

// Runs the command without a fault, so `root` holds the finished change afterwards and the caller
// can take its "after" state from there.
long CountOperations(const fs::path& root, const SweepCommand& command, const fs::path& countFile)
{
    const auto run = RunIn(root, command.args, Environment(0, "", countFile));
    EXPECT_EQ(run.exitCode, 0) << command.name << ": " << run.err;
    std::ifstream in(countFile);
    // Stays -1 when the count file is absent or empty, which the caller's check for more than zero
    // then catches.
    long count = -1;
    in >> count;
    return count;
}

// The league is built once per suite, since that takes a whole series of program runs. Tests must
// only copy it: a test that changed it would shift the starting point of those after it.
class FaultSweep : public ::testing::TestWithParam<SweepCommand> {
protected:
    static void SetUpTestSuite()
    {
        league_ = new TempFolder;
        MakeLeague(league_->path());
    }
    static void TearDownTestSuite()
    {
        delete league_;
        league_ = nullptr;
    }

    // A fresh copy of the league in `place`.
    static void CopyLeague(const fs::path& place)
    {
        // Clearing first drops files the last run added, and fs::copy would throw on files that
        // already exist.
        fs::remove_all(place);
        fs::copy(league_->path(), place, fs::copy_options::recursive);
    }

    static TempFolder* league_;
};

TempFolder* FaultSweep::league_ = nullptr;

// One clean run gives the number of operations and the "after" state. Then each kind of fault
// strikes each operation in turn, on a fresh copy, and the folder is compared with both states.
TEST_P(FaultSweep, EveryOperationFailingLeavesTheFolderBeforeOrAfterAndTheExitStatusTellsWhich)
{
    TempFolder scratch;
    const fs::path place = scratch / "league";
    const FolderState before = Snapshot(league_->path());

    CopyLeague(place);
    const long operations = CountOperations(place, GetParam(), scratch / "count");
    const FolderState after = Snapshot(place);
    ASSERT_GT(operations, 0);
    // If both states were equal, the comparisons below could not tell success from failure.
    ASSERT_NE(after, before) << "the command changes something";

    std::vector<std::string> kinds = {"fail", "kill"};
    if (const char* sweep = std::getenv("QUORVEL_SWEEP"); sweep != nullptr && std::string(sweep) == "long") {
        kinds = {"fail", "short", "full", "kill"};
    }
    int mixed = 0, failureAsSuccess = 0, successAsFailure = 0;
    for (const auto& kind : kinds) {
        // The runs multiply: a command with 12 operations takes 24 faulted runs in the quick form
        // and 48 in the long one, each followed by a plain start.
        for (long at = 1; at <= operations; ++at) {
            CopyLeague(place);
            const auto run = RunIn(place, GetParam().args, Environment(at, kind, {}));
            // The next start finishes or discards what a kill interrupted.
            const auto next = RunIn(place, {"courses"});
            ASSERT_EQ(next.exitCode, 0) << next.err;
            // Taken only after that plain start, because a killed run may leave work half done
            // until then.
            const FolderState state = Snapshot(place);
            const std::string where = std::string(GetParam().name) + " " + kind + " at " + std::to_string(at);
            // The order of the checks counts: once a mixed folder is ruled out, a state that is
            // not `after` must be `before`, and the other way round.
            if (state != before && state != after) {
                ++mixed;
                ADD_FAILURE() << where << ": the folder is neither before nor after\n" << run.err;
            } else if (run.exitCode == 0 && state != after) {
                ++failureAsSuccess;
                ADD_FAILURE() << where << ": exit 0 but nothing changed\n" << run.err;
            } else if (run.exitCode == 1 && state != before) {
                ++successAsFailure;
                ADD_FAILURE() << where << ": exit 1 but the change was made\n" << run.err;
            } else if (run.exitCode == 1 && run.err.empty()) {
                ADD_FAILURE() << where << ": refused without a reason";
            } else if (run.exitCode != 0 && run.exitCode != 1 && kind != "kill") {
                // A killed program does not choose its exit status, so other values are accepted
                // for that kind alone. Its folder must still match one of the two states.
                ADD_FAILURE() << where << ": exit " << run.exitCode << "\n" << run.err;
            }
        }
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(failureAsSuccess, 0);
    EXPECT_EQ(successAsFailure, 0);
}

INSTANTIATE_TEST_SUITE_P(WritingCommands, FaultSweep, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<SweepCommand>& param) {
                             return param.param.name;
                         });

// A suite of its own, so that the reading commands get the copying and the shared league without
// running the fault sweep's test body. The base's set-up builds the league anew for it.
class ReadersWriteNothing : public FaultSweep {};

TEST_P(ReadersWriteNothing, NotOneFileOperation)
{
    TempFolder scratch;
    const fs::path place = scratch / "league";
    CopyLeague(place);
    const auto run = RunIn(place, GetParam().args, Environment(0, "", scratch / "count"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(scratch / "count");
    // Starting at -1 makes a missing count file fail the test; starting at 0 would let it pass as
    // "no operations".
    long count = -1;
    in >> count;
    EXPECT_EQ(count, 0);
}

INSTANTIATE_TEST_SUITE_P(ReadingCommands, ReadersWriteNothing, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SweepCommand>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace quorvel
