// Changes of one or several files: all or nothing through failures and kills at every step, the
// next start finishing or discarding what a crash interrupted, and files kept as the user keeps them.

#include "core/data/file_change.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/atomic_file.h"
#include "core/data/disk_warnings.h"
#include "core/data/file_steps.h"
#include "temp_folder.h"
#include "write_hook.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Action = test::WriteHookFault::Action;

// Old and new contents differ in length as well as in bytes, so a half-made change cannot be
// mistaken for either state.
const Bytes kOldA{1, 1, 1}, kOldB{2, 2}, kNewA{7, 7, 7, 7}, kNewB{8};

std::vector<std::string> FolderNames(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to compare with fixed
    // lists. Hidden files are included, which is how leftover temporary and intent files get
    // noticed.
    std::sort(names.begin(), names.end());
    return names;
}

// Two files with their old contents, and the change that gives both new ones.
struct TwoFiles {
    // The constructor writes the old contents and collects the new ones but does not commit, so
    // that each test can choose how the commit goes. A.REC is put first, and messages name the
    // files in that order.
    TempFolder folder;
    FileChange change;
    TwoFiles()
    {
        WriteBytes(folder / "A.REC", kOldA);
        WriteBytes(folder / "Settings.qvl", kOldB);
        change.Put(folder / "A.REC", kNewA);
        change.Put(folder / "Settings.qvl", kNewB);
    }
    bool Old() const
    {
        // Old and New each look at both files. A mixture of one old and one new file satisfies
        // neither, and that is the state the tests rule out.
        return ReadBytes(folder / "A.REC") == kOldA && ReadBytes(folder / "Settings.qvl") == kOldB;
    }
    bool New() const
    {
        return ReadBytes(folder / "A.REC") == kNewA && ReadBytes(folder / "Settings.qvl") == kNewB;
    }
    std::vector<std::string> Names() const { return FolderNames(folder); }
};

const std::vector<std::string> kJustTheFiles = {"A.REC", "Settings.qvl"};

struct StepCase {
    const char* name;
    // The step to fail is matched together with the file name below. An empty name does not narrow
    // the match to one file.
    WriteStep step;
    const char* file;  // part of the name of the file whose step fails
    bool changed;      // the change counts as made (the failure came after the intent file)
};

class SeveralFilesFailing : public ::testing::TestWithParam<StepCase> {};

TEST_P(SeveralFilesFailing, LeaveAllOldOrAllNewAndSaySo)
{
    TwoFiles files;
    (void)TakeDiskWarnings();
    Status committed = success();
    {
        // The fault lives just for this block, because the recovery further down has to run with
        // working file operations.
        const test::WriteHookFault fault(GetParam().step, Action::Fail, GetParam().file);
        committed = files.change.Commit(files.folder.path());
    }
    // Until the intent file is safely in place nothing has been replaced. A failure then is an
    // ordinary error: the old contents stay and the temporary files are cleared away.
    if (!GetParam().changed) {
        ASSERT_FALSE(committed.ok());
        EXPECT_EQ(committed.error().reason, Reason::DiskError);
        EXPECT_TRUE(files.Old());
        EXPECT_EQ(files.Names(), kJustTheFiles);
        return;
    }
    // Once the intent file is on disk the change is bound to be completed, so Commit reports
    // success even though a step failed. The trouble is passed on as a disk warning instead.
    ASSERT_TRUE(committed.ok());
    EXPECT_FALSE(TakeDiskWarnings().empty());
    // A rename that failed is finished by the next start.
    const auto told = RecoverInterruptedChange(files.folder.path());
    // Both steps that reach this check leave the intent file behind, so the next start has
    // something to finish and says so.
    EXPECT_EQ(told.has_value(),
              GetParam().step == WriteStep::Rename || GetParam().step == WriteStep::RemoveIntent);
    EXPECT_TRUE(files.New());
    EXPECT_EQ(files.Names(), kJustTheFiles);
}

// The cases follow the order of the work: temporary files, intent file, sync of the folder,
// renames, removal of the intent. The turning point lies after the folder sync, because without it
// the intent file's name might not survive a crash.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, SeveralFilesFailing,
    ::testing::Values(StepCase{"CreateTempOfTheFirst", WriteStep::CreateTemp, "A.REC", false},
                      StepCase{"CreateTempOfTheSecond", WriteStep::CreateTemp, "Settings", false},
                      StepCase{"WriteOfTheSecond", WriteStep::Write, "Settings", false},
                      StepCase{"SyncOfTheFirst", WriteStep::Sync, "A.REC", false},
                      StepCase{"CloseOfTheSecond", WriteStep::Close, "Settings", false},
                      StepCase{"CreateTempOfTheIntent", WriteStep::CreateTemp, "intent", false},
                      StepCase{"WriteIntent", WriteStep::WriteIntent, "intent", false},
                      StepCase{"SyncFolderOfTheIntent", WriteStep::SyncFolder, "", false},
                      StepCase{"RenameOfTheSecond", WriteStep::Rename, "Settings", true},
                      StepCase{"RemoveIntent", WriteStep::RemoveIntent, "intent", true}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return param.param.name; });

// A record taken out of A.REC, the file as it was kept as scores.bak.
struct RecordDeleted {
    TempFolder folder;
    FileChange change;
    RecordDeleted()
    {
        WriteBytes(folder / "A.REC", kOldA);
        WriteBytes(folder / "scores.bak", kOldB);
        // The backup takes over the file as it was before the change, while the edit below builds
        // a new A.REC. Keeping one byte at offset 0 and one at offset 2 drops the byte at offset
        // 1.
        change.PutPrevious(folder / "scores.bak", folder / "A.REC");
        change.PutEdit(folder / "A.REC", std::move(FileEdit().Keep(0, 1).Keep(2, 1)));
    }
    bool Old() const
    {
        return ReadBytes(folder / "A.REC") == kOldA && ReadBytes(folder / "scores.bak") == kOldB;
    }
    bool New() const
    {
        // Three ones with one removed leave two, and the backup holds the three from before. Its
        // own earlier content is gone.
        return ReadBytes(folder / "A.REC") == Bytes{1, 1} && ReadBytes(folder / "scores.bak") == kOldA;
    }
    std::vector<std::string> Names() const { return FolderNames(folder); }
};

using KillPoints = std::vector<std::pair<WriteStep, const char*>>;

// Kills at every step of the change, then the next start: the files are all old or all new, nothing of
// the change is left behind, and the user is told once.
template <class Files>
void KillAtEveryStep(const KillPoints& points, const std::vector<std::string>& names, const std::string& told)
{
    // Counts the kills after which the change was completed and reported, so that a list of points
    // that never got that far cannot pass.
    int finished = 0;
    for (const auto& point : points) {
        const auto& [step, file] = point;
        Files files;
        // The files are set up before the fork, so parent and child work on the same folder. The
        // child is the program that dies, and the parent plays the next start.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // If no kill strikes, the child leaves through _exit, which skips destructors and exit
        // handlers. It must not clean up the folder that the parent is about to inspect, nor go on
        // running tests.
        if (child == 0) {
            const test::WriteHookFault fault(step, Action::Kill, file);
            (void)files.change.Commit(files.folder.path());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended normally would mean the chosen step was never reached, so such a case
        // fails instead of passing unnoticed.
        ASSERT_TRUE(WIFSIGNALED(status)) << static_cast<int>(step) << file;

        // This has to be asked before the recovery, which removes the traces it looks for.
        const bool interrupted = HasInterruptedChange(files.folder.path());
        const auto message = RecoverInterruptedChange(files.folder.path());
        EXPECT_TRUE(files.Old() || files.New()) << static_cast<int>(step) << file;
        EXPECT_EQ(files.Names(), names);
        // The addresses are compared to recognise the first entry of the list. Each list must
        // therefore begin with a kill that strikes before any temporary file exists, and each
        // later entry must leave something behind.
        EXPECT_EQ(interrupted, &point != &points.front()) << "a kill before any file was made leaves none";
        EXPECT_FALSE(RecoverInterruptedChange(files.folder.path()).has_value()) << "told once";
        // A message can be missing even when the files are new, as the change may have been
        // finished with nothing left to tell.
        if (files.New() && message) {
            ++finished;
            EXPECT_NE(message->find(told), std::string::npos) << *message;
        }
    }
    EXPECT_GE(finished, 2) << "kills after the intent file is on disk are finished";
}

TEST(SeveralFilesKilled, TheNextStartLeavesAllOldOrAllNew)
{
    // The two renames are separate points because a kill at the second one can leave one file new
    // and the other old until recovery. The last argument is the list of files that the message
    // must contain, in the order they were put.
    KillAtEveryStep<TwoFiles>({{WriteStep::CreateTemp, "A.REC"},
                               {WriteStep::Write, "Settings"},
                               {WriteStep::Sync, "Settings"},
                               {WriteStep::Close, "A.REC"},
                               {WriteStep::WriteIntent, ""},
                               {WriteStep::Rename, "A.REC"},
                               {WriteStep::Rename, "Settings"},
                               {WriteStep::SyncFolder, ""},
                               {WriteStep::RemoveIntent, ""}},
                              kJustTheFiles, "A.REC, Settings.qvl");
}

TEST(SeveralFilesKilled, ADeletedRecordAndThePreviousFileKeptAsBackupGoTogether)
{
    // The backup is put first in this change, so it leads both the kill points and the list in the
    // message.
    KillAtEveryStep<RecordDeleted>({{WriteStep::CreateTemp, "scores"},
                                    {WriteStep::CreateTemp, "A.REC"},
                                    {WriteStep::Write, "A.REC"},
                                    {WriteStep::Sync, "A.REC"},
                                    {WriteStep::WriteIntent, ""},
                                    {WriteStep::Rename, "scores"},
                                    {WriteStep::Rename, "A.REC"},
                                    {WriteStep::RemoveIntent, ""}},
                                   {"A.REC", "scores.bak"}, "scores.bak, A.REC");
}

TEST(FileChange, ThePreviousFileBecomesTheBackupWithoutACopy)
{
    RecordDeleted files;
    struct stat before {};
    ASSERT_EQ(::stat((files.folder / "A.REC").c_str(), &before), 0);
    ASSERT_TRUE(files.change.Commit(files.folder.path()));
    EXPECT_TRUE(files.New());
    EXPECT_EQ(files.Names(), (std::vector<std::string>{"A.REC", "scores.bak"}));
    struct stat backup {};
    ASSERT_EQ(::stat((files.folder / "scores.bak").c_str(), &backup), 0);
    // The same inode number shows that the old file itself was kept under the backup's name. A
    // link count of 1 shows that no second name, such as a temporary one, still points to it.
    EXPECT_EQ(backup.st_ino, before.st_ino);
    EXPECT_EQ(backup.st_nlink, 1u);
}

TEST(FileEdit, KeptRunsAndNewBytesInOrderMakeTheNewContent)
{
    const Bytes digits{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    struct Case {
        const char* name;
        FileEdit edit;
        std::string expected;
    };
    // Keep takes an offset and a length in the old file, and Add inserts new bytes. In the first
    // case Keep(0, 3) gives 012, then comes ab, and Keep(5, 5) gives 56789, so the old 3 and 4 are
    // replaced. Runs may come in any order, and an edit without parts empties the file.
    Case cases[] = {
        {"a record replaced", std::move(FileEdit().Keep(0, 3).Add({'a', 'b'}).Keep(5, 5)), "012ab56789"},
        {"a record taken out", std::move(FileEdit().Keep(0, 4).Keep(6, 4)), "01236789"},
        {"runs swapped", std::move(FileEdit().Keep(5, 5).Keep(0, 5)), "5678901234"},
        {"a record appended", std::move(FileEdit().Keep(0, 10).Add({'!'})), "0123456789!"},
        {"new bytes alone", std::move(FileEdit().Add({'x', 'y'})), "xy"},
        {"nothing", FileEdit(), ""},
    };
    // The loop variable is not const because each edit is moved into its change.
    for (auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "A.REC", digits);
        FileChange change;
        change.PutEdit(folder / "A.REC", std::move(c.edit));
        ASSERT_TRUE(change.Commit(folder.path())) << c.name;
        EXPECT_EQ(ReadBytes(folder / "A.REC"), Bytes(c.expected.begin(), c.expected.end())) << c.name;
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"A.REC"}) << c.name;
    }
}

TEST(FileEdit, ARunBeyondTheEndOfTheFileIsRefusedAndNothingIsWritten)
{
    TwoFiles files;
    FileChange change;
    change.Put(files.folder / "Settings.qvl", kNewB);
    // A.REC has three bytes, and a run of three from offset 1 would end at 4, one byte too far.
    // The edit of the second file must also hold back the valid new content of Settings.qvl.
    change.PutEdit(files.folder / "A.REC", std::move(FileEdit().Keep(1, 3)));
    const Status committed = change.Commit(files.folder.path());
    ASSERT_FALSE(committed.ok());
    EXPECT_EQ(committed.error().message, "A.REC changed while it was being saved: it was not changed");
    EXPECT_TRUE(files.Old());
    EXPECT_EQ(files.Names(), kJustTheFiles);
}

TEST(FileEdit, RunsAreCopiedByReadingWhereTheKernelCannotCopyThem)
{
    TempFolder folder;
    Bytes content(5000);
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The pattern repeats every 256 bytes, so a copy that starts a few bytes off would not
        // match.
        content[i] = static_cast<std::uint8_t>(i * 7);
    }
    WriteBytes(folder / "A.REC", content);
    const int from = ::open((folder / "A.REC").c_str(), O_RDONLY);
    int pipeEnds[2];
    // The pipe forces CopyRange onto its fallback of reading and writing. Nothing reads from the
    // pipe until both copies are done, so what they write has to fit into its buffer.
    ASSERT_EQ(::pipe(pipeEnds), 0);  // the kernel copies only between files
    EXPECT_EQ(CopyRange(from, 1000, 3000, pipeEnds[1]), 0);
    // The run would end at 5100, but the file has 5000 bytes. CopyRange returns an errno value,
    // with 0 for success.
    EXPECT_EQ(CopyRange(from, 4500, 600, pipeEnds[1]), EIO) << "past the end";
    ::close(pipeEnds[1]);
    Bytes copied(4000);
    const ssize_t got = ::read(pipeEnds[0], copied.data(), copied.size());
    ::close(pipeEnds[0]);
    ::close(from);
    // The failed copy may have passed on bytes 4500 to 4999 before it met the end, so more than
    // 3000 bytes can arrive. The first 3000 are the ones compared.
    ASSERT_GE(got, 3000);
    EXPECT_TRUE(std::equal(copied.begin(), copied.begin() + 3000, content.begin() + 1000));
}

TEST(RecoverInterruptedChange, DiscardsAnIntentWhoseNewFilesAreNotWhole)
{
    TwoFiles files;
    WriteBytes(files.folder / ".A.REC.tmp-abc123", {7, 7});  // shorter than promised
    // After the heading line, an entry holds the temporary file, its target, the promised size and
    // a checksum, separated by tabs, and the last line is an end mark. Here the size says 4 while
    // the temporary file has 2 bytes, so it cannot be put in place.
    const std::string intent = "quorvel intent 1\n" + (files.folder / ".A.REC.tmp-abc123").string() + "\t" +
                               (files.folder / "A.REC").string() + "\t4\t0000000000000000\nend\n";
    WriteBytes(files.folder / ".quorvel.intent", Bytes(intent.begin(), intent.end()));

    const auto told = RecoverInterruptedChange(files.folder.path());
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, "An interrupted change was discarded: A.REC keep their previous content.");
    // Discarding must leave the target alone and remove both the temporary file and the intent
    // file.
    EXPECT_TRUE(files.Old());
    EXPECT_EQ(files.Names(), kJustTheFiles);
}

TEST(RecoverInterruptedChange, FinishesAChangeThatTheFirstKindOfIntentFileNames)
{
    TwoFiles files;
    // One byte matches the promised size of 1, and the checksum matches too, so this change is
    // whole and recovery completes it. Intent files in this format may still be waiting on disk,
    // so it has to stay readable.
    WriteBytes(files.folder / ".A.REC.tmp-abc123", {'a'});
    // FNV-1a of "a", the check that kind of intent file carries.
    const std::string intent = "quorvel intent 1\n" + (files.folder / ".A.REC.tmp-abc123").string() + "\t" +
                               (files.folder / "A.REC").string() + "\t1\taf63dc4c8601ec8c\nend\n";
    WriteBytes(files.folder / ".quorvel.intent", Bytes(intent.begin(), intent.end()));

    const auto told = RecoverInterruptedChange(files.folder.path());
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, "An interrupted change was finished: A.REC now hold the new content.");
    EXPECT_EQ(ReadBytes(files.folder / "A.REC"), Bytes{'a'});
    EXPECT_EQ(files.Names(), kJustTheFiles);
}

TEST(RecoverInterruptedChange, RemovesOnlyTheTemporaryFilesOfThisProgram)
{
    TempFolder folder;
    // A name belongs to this program if it starts with a dot and ends in .tmp- plus six
    // characters. The one ending in short has five, and notes.tmp-123456 has no leading dot, so
    // both are left to the user.
    for (const char* name : {".A.REC.tmp-Xy12Z9", ".quorvel.intent.tmp-000000", "A.REC", ".A.REC.tmp-short",
                             "notes.tmp-123456"}) {
        WriteBytes(folder / name, {1});
    }
    EXPECT_TRUE(HasInterruptedChange(folder.path()));
    // Without an intent file no data file was at risk, so the stray temporary files are removed
    // silently.
    EXPECT_FALSE(RecoverInterruptedChange(folder.path()).has_value()) << "nothing to tell";
    EXPECT_FALSE(HasInterruptedChange(folder.path()));
    EXPECT_TRUE(fs::exists(folder / "A.REC"));
    EXPECT_TRUE(fs::exists(folder / ".A.REC.tmp-short"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp-123456"));
    EXPECT_FALSE(fs::exists(folder / ".A.REC.tmp-Xy12Z9"));
}

TEST(FileChange, BytesEqualToTheFilesAreNotWritten)
{
    TwoFiles files;
    FileChange same;
    same.Put(files.folder / "A.REC", kOldA);
    same.Put(files.folder / "Settings.qvl", kOldB);
    struct stat before {};
    ASSERT_EQ(::stat((files.folder / "A.REC").c_str(), &before), 0);
    // Any write would fail here, so success shows that none was tried.
    const test::WriteHookFault fault(WriteStep::CreateTemp, Action::Fail);
    ASSERT_TRUE(same.Commit(files.folder.path()));
    struct stat after {};
    ASSERT_EQ(::stat((files.folder / "A.REC").c_str(), &after), 0);
    // Replacing a file by rename would give it a new inode, so an equal number confirms that the
    // file was left in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(FileChange, NewFilesTakeTheUmask)
{
    TempFolder folder;
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The umask belongs to the whole process. It is put back before the first assertion, since
        // a failing ASSERT returns at once and would leave the changed mask to later tests.
        const mode_t previous = ::umask(mask);
        const fs::path path = folder / ("F" + std::to_string(mask));
        const Status written = WriteFileAtomically(path, Bytes{1});
        ::umask(previous);
        ASSERT_TRUE(written);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // New files get 0666 less the mask: 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << mask;
    }
}

TEST(FileChange, ADataFileWithoutWritePermissionIsRefusedAndNothingIsWritten)
{
    TwoFiles files;
    // A rename needs write permission on the folder, not on the file it replaces. Commit therefore
    // has to look at the file's own permission, or a read-only file would be replaced anyway.
    fs::permissions(files.folder / "Settings.qvl", fs::perms::owner_read | fs::perms::group_read);
    const Status committed = files.change.Commit(files.folder.path());
    ASSERT_FALSE(committed.ok());
    EXPECT_EQ(committed.error().reason, Reason::ReadOnlyFile);
    EXPECT_EQ(committed.error().message, "Settings.qvl is read-only: it was not changed");
    // The protected file is the second of the two, so the check has to come before A.REC is
    // replaced.
    EXPECT_TRUE(files.Old());
    EXPECT_EQ(files.Names(), kJustTheFiles);
}

TEST(FileChange, ALinkedFileIsChangedWhereTheLinkPoints)
{
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    WriteBytes(folder / "elsewhere" / "REAL.REC", kOldA);
    // Renaming a new file onto A.REC would replace the link and leave the real file old. The
    // change has to follow the link and replace REAL.REC in its own folder.
    fs::create_symlink(folder / "elsewhere" / "REAL.REC", folder / "A.REC");
    WriteBytes(folder / "Settings.qvl", kOldB);
    FileChange change;
    change.Put(folder / "A.REC", kNewA);
    change.Put(folder / "Settings.qvl", kNewB);
    ASSERT_TRUE(change.Commit(folder.path()));
    EXPECT_TRUE(fs::is_symlink(folder / "A.REC"));
    EXPECT_EQ(ReadBytes(folder / "elsewhere" / "REAL.REC"), kNewA);
    // The temporary file of a linked target must not stay behind in the other folder either.
    EXPECT_FALSE(HasInterruptedChange(folder / "elsewhere"));
}

TEST(FileChange, ErrorsNameTheCause)
{
    struct Case {
        int error;
        Reason reason;
        const char* message;
    };
    // A read-only disk and a folder without write permission share one reason but have different
    // messages, so both are compared.
    for (const Case& c :
         {Case{ENOSPC, Reason::DiskFull, "No space left to save A.REC"},
          Case{EROFS, Reason::ReadOnlyFolder, "The disk is read-only: A.REC cannot be saved"},
          Case{EACCES, Reason::ReadOnlyFolder, "The folder of A.REC is read-only: it cannot be saved"},
          Case{EIO, Reason::DiskError,
               "The disk reported an error saving A.REC: the disk failed to read or write"}}) {
        TempFolder folder;
        // Creating the temporary file is the first step of a save, so the given errno value is
        // what the caller gets to see, translated into a reason and a text.
        const test::WriteHookFault fault(WriteStep::CreateTemp, Action::Fail, "", 1, c.error);
        const Status written = WriteFileAtomically(folder / "A.REC", Bytes{1});
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().reason, c.reason);
        EXPECT_EQ(written.error().message, c.message);
    }
}

}  // namespace
}  // namespace quorvel
