// Record files: counting, reading and writing by number, deleting through the .bak file, and what a
// failed or interrupted write leaves behind.

#include "core/data/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/atomic_file.h"
#include "core/data/competition_file.h"
#include "core/data/disk_warnings.h"
#include "temp_folder.h"
#include "write_hook.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Short enough that expected contents can be written out by hand; a tail of fewer than ten bytes
// is no record.
constexpr std::size_t kLength = 10;

// One byte value fills the whole record, so a mixed, shifted or misplaced record shows up in a
// plain comparison of bytes.
Bytes Record(std::uint8_t fill)
{
    return Bytes(kLength, fill);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

TEST(RecordFile, PartialTrailingRecordIsIgnoredAndKept)
{
    TempFolder folder;
    const Bytes tail = {9, 8, 7};
    WriteBytes(folder / "A.REC", Concat({Record(1), Record(2), tail}));
    const RecordFile file(folder / "A.REC", kLength);

    EXPECT_EQ(file.Count(), 2);
    EXPECT_EQ(*file.Read(2), Record(2));
    // Numbers run from 1 to the count: 3 would reach into the tail, and 0 lies before the first
    // record.
    EXPECT_FALSE(file.Read(3).ok());
    EXPECT_FALSE(file.Read(0).ok());

    ASSERT_TRUE(file.Write(1, Record(5)));
    ASSERT_TRUE(file.Append(Record(6)));
    // The appended record goes between the last whole record and the tail. Put after the tail it
    // would start at byte 23, which is not a multiple of the length, and could not be read by
    // number.
    EXPECT_EQ(ReadBytes(folder / "A.REC"), Concat({Record(5), Record(2), Record(6), tail}));
    EXPECT_FALSE(file.Write(5, Record(7)).ok()) << "a gap after the last record";
}

TEST(RecordFile, MissingFileCountsNoRecords)
{
    TempFolder folder;
    const RecordFile file(folder / "NEW.REC", kLength);
    EXPECT_EQ(file.Count(), 0);
    // A missing file is empty rather than an error, so a new file needs no separate step to create
    // it.
    ASSERT_TRUE(file.Append(Record(3)));
    EXPECT_EQ(ReadBytes(folder / "NEW.REC"), Record(3));
}

TEST(RecordFile, DeleteKeepsOldFileAsBackupAndMovesLaterRecordsUp)
{
    TempFolder folder;
    const Bytes old = Concat({Record(1), Record(2), Record(3), Record(4), Record(5), Bytes{42}});
    WriteBytes(folder / "courses.qvl", old);
    const RecordFile file(folder / "courses.qvl", kLength);

    ASSERT_TRUE(file.Delete(3, "courses.bak"));
    EXPECT_EQ(ReadBytes(folder / "courses.qvl"),
              Concat({Record(1), Record(2), Record(4), Record(5), Bytes{42}}));
    EXPECT_EQ(ReadBytes(folder / "courses.bak"), old);
    EXPECT_FALSE(file.Delete(9, "courses.bak").ok());
    ASSERT_TRUE(file.Delete(1, "courses.bak"));
    EXPECT_EQ(ReadBytes(folder / "courses.qvl"), Concat({Record(2), Record(4), Record(5), Bytes{42}}));
    // The second delete replaced the backup: it holds the file as it was just before the last
    // successful delete, so only one step can be taken back.
    EXPECT_EQ(ReadBytes(folder / "courses.bak"),
              Concat({Record(1), Record(2), Record(4), Record(5), Bytes{42}}));
}

TEST(RecordFile, ARecordWrittenAsItIsLeavesTheFileAlone)
{
    TempFolder folder;
    WriteBytes(folder / "A.REC", Concat({Record(1), Record(2), Bytes{42}}));
    const RecordFile file(folder / "A.REC", kLength);
    // The inode number identifies the file itself: a write through a temporary file and a rename
    // would leave another inode under the same name.
    struct stat before {};
    ASSERT_EQ(::stat((folder / "A.REC").c_str(), &before), 0);
    {
        // Any write would fail here, so success shows that none was tried.
        const test::WriteHookFault fault(WriteStep::CreateTemp, test::WriteHookFault::Action::Fail);
        ASSERT_TRUE(file.Write(2, Record(2)));
        // The counterpart to the line above: under the same fault a real change does reach the
        // write and fails, which shows that the fault is active.
        EXPECT_FALSE(file.Write(1, Record(3)).ok()) << "a changed record is written";
    }
    struct stat after {};
    ASSERT_EQ(::stat((folder / "A.REC").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    ASSERT_TRUE(file.Write(1, Record(3)));
    EXPECT_EQ(ReadBytes(folder / "A.REC"), Concat({Record(3), Record(2), Bytes{42}}));
}

TEST(RecordFile, TypedFileReadsAndWritesPlayers)
{
    TempFolder folder;
    const CompetitionFile file(folder / "LEAGUE.REC");
    PlayerRecord player;
    player.name = "SAM";
    player.inPlay = "Y";
    ASSERT_TRUE(file.Append(player));
    ASSERT_TRUE(file.Append(player));
    auto all = file.ReadAll();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->records.size(), 2u);
    all->records[1].name = "ANN";
    ASSERT_TRUE(file.WriteAll(*all));
    EXPECT_EQ(file.Read(2)->name, "ANN");
    EXPECT_EQ(file.Read(1)->name, "SAM");
}

TEST(RecordFile, LargeFileReadsWholeAndByRecordAlike)
{
    TempFolder folder;
    Bytes content;
    for (int i = 0; i < 9000; ++i) {  // 90,000 bytes: more than one read of a small buffer
        // Fills repeat every 251 records, so record 252 holds 0 like record 1, and record 6543
        // holds 6542 % 251 = 16.
        const Bytes record = Record(static_cast<std::uint8_t>(i % 251));
        content.insert(content.end(), record.begin(), record.end());
    }
    content.push_back(77);
    WriteBytes(folder / "BIG.REC", content);
    const RecordFile file(folder / "BIG.REC", kLength);

    EXPECT_EQ(*file.Load(), content);
    EXPECT_EQ(file.Count(), 9000);
    for (const int n : {1, 252, 6543, 9000}) {
        EXPECT_EQ(*file.Read(n), Record(static_cast<std::uint8_t>((n - 1) % 251))) << n;
    }
    EXPECT_FALSE(file.Read(9001).ok()) << "the trailing byte is no record";
    EXPECT_FALSE(file.Write(3, Bytes(kLength - 1, 0)).ok()) << "a record of the wrong length";

    // 255 is not among the fills 0 to 250, so this is sure to change the record. It starts at byte
    // 6542 * 10 = 65420, and everything around it must stay.
    ASSERT_TRUE(file.Write(6543, Record(255)));
    std::fill_n(content.begin() + 6542 * kLength, kLength, 255);
    EXPECT_EQ(ReadBytes(folder / "BIG.REC"), content);
}

// A file of some ten megabytes is read and decoded by several threads at once, each into its own
// share of the records: every record must land in its place, whole, and the bytes after the last one
// stay the trailing bytes.
TEST(RecordFile, LargeFileReadAtOnceDecodesEveryRecordInItsPlace)
{
    TempFolder folder;
    constexpr int kPlayers = 7919;  // a prime, so that no thread's share ends on a piece boundary
    Bytes bytes;
    bytes.reserve(kPlayers * kPlayerRecordLength + 2);
    for (int i = 0; i < kPlayers; ++i) {
        PlayerRecord player;
        // Several fields and a reserved byte carry the record's index, so a record decoded into
        // another's place, or put together from two, differs from the bytes written.
        player.name = "PLAYER " + std::to_string(i);
        player.group = static_cast<std::int16_t>(i % 97);
        player.holeScore[17] = static_cast<std::int16_t>(i);
        player.histDate[19] = std::to_string(i);
        player.raw[1340] = static_cast<std::uint8_t>(i);  // a reserved byte
        const Bytes record = player.Encode();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.insert(bytes.end(), {7, 9});
    WriteBytes(folder / "BIG.REC", bytes);

    const auto all = CompetitionFile(folder / "BIG.REC").ReadAll();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->records.size(), static_cast<std::size_t>(kPlayers));
    EXPECT_EQ(all->trailing, (Bytes{7, 9}));
    for (int i = 0; i < kPlayers; ++i) {
        // Encoding again compares the whole record at once, reserved bytes included, with the
        // bytes first written at its offset.
        const Bytes again = all->records[static_cast<std::size_t>(i)].Encode();
        ASSERT_TRUE(std::equal(again.begin(), again.end(), bytes.begin() + i * kPlayerRecordLength))
            << "record " << i + 1;
    }
}

TEST(RecordFile, TypedFileKeepsTrailingBytesThroughReadAllAndWriteAll)
{
    TempFolder folder;
    const CompetitionFile file(folder / "LEAGUE.REC");
    PlayerRecord player;
    player.name = "SAM";
    player.raw[1340] = 0x5A;  // a reserved byte
    ASSERT_TRUE(file.Append(player));
    Bytes bytes = ReadBytes(folder / "LEAGUE.REC");
    bytes.insert(bytes.end(), {1, 2, 3});
    // The tail is put in as raw bytes, since Append takes whole records.
    WriteBytes(folder / "LEAGUE.REC", bytes);

    auto all = file.ReadAll();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->records.size(), 1u);
    EXPECT_EQ(all->trailing, (Bytes{1, 2, 3}));
    all->records[0].name = "ANN";
    ASSERT_TRUE(file.WriteAll(*all));
    const Bytes after = ReadBytes(folder / "LEAGUE.REC");
    // The sizes must agree first, because std::equal takes the length from its first range and
    // could otherwise read past the end of the other.
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(after[0], 'A');
    // SAM and ANN both have three letters, so only the first three bytes may differ.
    EXPECT_TRUE(std::equal(after.begin() + 3, after.end(), bytes.begin() + 3)) << "all but the name kept";
}

// ReadAll reads the file in pieces of whole records: every count around a piece's end, with and
// without bytes after the last whole record.
TEST(RecordFile, TypedFileReadsEveryRecordInOrderAcrossPieces)
{
    constexpr int kPiece = static_cast<int>(CompetitionFile::kRecordsAPiece);
    // One record short of a piece, exactly one piece, one record into the second piece and one
    // into the third.
    for (const int count : {kPiece - 1, kPiece, kPiece + 1, 2 * kPiece + 1}) {
        for (const Bytes& trailing : {Bytes{}, Bytes{1, 2, 3}}) {
            TempFolder folder;
            const CompetitionFile file(folder / "LEAGUE.REC");
            CompetitionFile::All written;
            for (int n = 1; n <= count; ++n) {
                PlayerRecord player;
                player.name = "PLAYER " + std::to_string(n);
                written.records.push_back(player);
            }
            written.trailing = trailing;
            ASSERT_TRUE(file.WriteAll(written));

            auto all = file.ReadAll();
            ASSERT_TRUE(all);
            ASSERT_EQ(all->records.size(), static_cast<std::size_t>(count));
            for (int n = 1; n <= count; ++n) {
                ASSERT_EQ(all->records[static_cast<std::size_t>(n - 1)].name, "PLAYER " + std::to_string(n));
            }
            EXPECT_EQ(all->trailing, trailing) << count << " records";
        }
    }
}

// Failures and kills at each step of one file's write; changes of several files are tested with
// FileChange.
class FailedWrite : public ::testing::TestWithParam<WriteStep> {};

std::string StepName(const ::testing::TestParamInfo<WriteStep>& info)
{
    static constexpr std::array<const char*, 5> kNames = {"CreateTemp", "Write", "Sync", "Close", "Rename"};
    // The first four steps are named by their own value and any higher one takes the last name, so
    // Rename need not come directly after Close. Another step above 3 in the suite would also be
    // called Rename, and gtest needs each name to be unique.
    return kNames[static_cast<std::size_t>(info.param) > 3 ? 4 : static_cast<std::size_t>(info.param)];
}

TEST_P(FailedWrite, LeavesTheOldContentAndReportsTheFailure)
{
    TempFolder folder;
    const Bytes old = Concat({Record(1), Record(2)});
    WriteBytes(folder / "A.REC", old);
    RecordFile file(folder / "A.REC", kLength);
    const test::WriteHookFault fault(GetParam(), test::WriteHookFault::Action::Fail);

    // The content must change here: a record written as it is would skip the write and never reach
    // the failing step.
    const Status written = file.Write(2, Record(9));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, ErrorCode::Io);
    EXPECT_EQ(written.error().reason, Reason::DiskError);
    EXPECT_NE(written.error().message.find("A.REC"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "A.REC"), old);
    // No temporary files are left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// SyncFolder is left out: it comes after the rename, when the new content is already in place, so
// its failure does not fail the write and is checked separately below.
INSTANTIATE_TEST_SUITE_P(EveryStep, FailedWrite,
                         ::testing::Values(WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync,
                                           WriteStep::Close, WriteStep::Rename),
                         StepName);

TEST(FailedWrite, AFolderThatCannotBeFlushedAfterTheRenameIsAWarningNotAFailure)
{
    TempFolder folder;
    WriteBytes(folder / "A.REC", Record(1));
    const RecordFile file(folder / "A.REC", kLength);
    (void)TakeDiskWarnings();
    const test::WriteHookFault fault(WriteStep::SyncFolder, test::WriteHookFault::Action::Fail);

    ASSERT_TRUE(file.Write(1, Record(9)));
    EXPECT_EQ(ReadBytes(folder / "A.REC"), Record(9));
    // The list was emptied before the write, so the single warning belongs to this write and not
    // to an earlier test.
    const auto warnings = TakeDiskWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "A.REC was saved, but the disk reported an error: the disk failed to read or write");
}

TEST(KilledWrite, LeavesTheOldContent)
{
    for (const WriteStep step : {WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        TempFolder folder;
        const Bytes old = Concat({Record(1), Record(2)});
        WriteBytes(folder / "A.REC", old);

        // The kill must strike a process of its own, or it would end the test run. The child works
        // in the same folder, so the parent can look at what it left.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns into the test: it dies at the chosen step or leaves by _exit,
        // which runs no destructors of objects copied from the parent, such as the folder.
        if (child == 0) {
            const RecordFile file(folder / "A.REC", kLength);
            const test::WriteHookFault fault(step, test::WriteHookFault::Action::Kill);
            (void)file.Write(1, Record(7));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal exit would mean that the fault never struck, and the next check would then say
        // nothing about a kill.
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(ReadBytes(folder / "A.REC"), old);
    }
}

TEST(AtomicFile, KeepsThePermissionsOfTheReplacedFile)
{
    TempFolder folder;
    WriteBytes(folder / "x", {1});
    std::filesystem::permissions(folder / "x",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The new content comes in another file that takes over the name, so the old permissions do
    // not carry over by themselves.
    ASSERT_TRUE(WriteFileAtomically(folder / "x", Bytes{2}));
    EXPECT_EQ(std::filesystem::status(folder / "x").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, ReportsAFolderThatDoesNotExist)
{
    TempFolder folder;
    const Status written = WriteFileAtomically(folder / "missing" / "x", Bytes{1});
    ASSERT_FALSE(written.ok());
    // A missing folder has a reason of its own, apart from DiskError, and a message that tells the
    // user where to correct the path.
    EXPECT_EQ(written.error().reason, Reason::PathNotFound);
    EXPECT_EQ(written.error().message, "Wrong Path! Enter New Path in Default Settings");
}

}  // namespace
}  // namespace quorvel
