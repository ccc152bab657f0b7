/*
 * Runs RunBackup on temporary folders in both directions and checks its outcome (copied, skipped,
 * cancelled, error, reopened) together with the bytes left on disk. The base fixture builds a data
 * folder through the core's own writers, Answers plays the user at the questions, and a mount
 * table written as text takes the place of the system's. WriteHookFault makes a chosen write fail
 * with a chosen errno. RestoreTest runs the same setup first and then adds a saved set with
 * different content, so a replaced file can be told from an untouched one. The last tests check
 * error classes, error wording and captions alone.
 */
#include "core/data/backup.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/file_errors.h"
#include "temp_folder.h"
#include "write_hook.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Action = test::WriteHookFault::Action;

// A mount table as the system writes it, with one line per mount point given.
void WriteMountTable(const fs::path& table, const std::vector<std::string>& mountPoints)
{
    // This line names a mount point outside the media folders, so a reader of the table has to
    // pass over it.
    std::string text = "proc /proc proc rw,nosuid 0 0\n";
    for (const auto& point : mountPoints) {
        // Spaces separate the fields and the point goes in as given, so a mount point with a space
        // in it must already be written with \040.
        text += "/dev/sdb1 " + point + " vfat rw,nosuid,nodev 0 0\n";
    }
    WriteBytes(table, Bytes(text.begin(), text.end()));
}

// Answers the window's questions from a list (true = OK) and keeps what was asked.
struct Answers {
    // Without a list, each question is answered OK.
    explicit Answers(std::vector<bool> r = {}) : replies(std::move(r)) {}

    std::vector<bool> replies;
    std::vector<BackupQuestion> asked;

    // The callback holds a pointer to this object, so the Answers must outlive the RunBackup call
    // and stay where it is.
    BackupAsk ask()
    {
        return [this](const BackupQuestion& question) {
            // The question is stored before the reply is looked up, so its index is asked.size() -
            // 1. With replies {true, false}, the first question reads index 0, the second reads
            // index 1, and a third is past the list and gets OK.
            asked.push_back(question);
            const bool reply = asked.size() <= replies.size() ? replies[asked.size() - 1] : true;
            return reply;
        };
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& q : asked) {
            out.push_back(q.text);
        }
        return out;
    }
};

// A data folder with two course settings and a competition of two players on course 2.
void MakeDataFiles(const fs::path& root, const std::string& courseName, float multiplier)
{
    // The ASSERT macros here return from this helper alone; a caller goes on to its next statement
    // after a failure.
    const DataFolder folder(root);
    auto opened = OpenDataFiles(folder);
    ASSERT_TRUE(opened);
    // Starting from the opened record keeps its other settings, so just the multiplier is set by
    // the caller.
    SettingsRecord settings = opened->settings;
    settings.hcpMultiplier = multiplier;
    ASSERT_TRUE(WriteSettings(folder, settings));
    const CourseFile courses = OpenCourseFile(folder);
    // The order matters: courseName is appended second, which makes it course 2, the number the
    // players below carry. Swapping the two would make the reopened course FIRST.
    for (const char* name : {"FIRST", courseName.c_str()}) {
        CourseRecord course;
        course.courseName = name;
        course.slope = {120, 122, 121};
        ASSERT_TRUE(courses.Append(course));
    }
    CompetitionFile::All all;
    for (const char* name : {"ANN", "BOB"}) {
        PlayerRecord player;
        player.name = name;
        player.courseNo = 2;
        all.records.push_back(player);
    }
    ASSERT_TRUE(CompetitionFile(root / "LEAGUE.REC").WriteAll(all));
}

// Fixture with a filled data folder and an empty backup folder, both new for each test.
class BackupTest : public testing::Test {
protected:
    void SetUp() override { MakeDataFiles(data.path(), "HOME COURSE", 2.5f); }

    // The place counts for BackupDrive::Other. Tests for A and B pass an empty place, then set
    // drive and media on the returned request.
    BackupRequest Request(BackupMode mode, const fs::path& place) const
    {
        BackupRequest request;
        request.mode = mode;
        request.drive = BackupDrive::Other;
        request.otherPath = place.string();
        request.compFileName = "LEAGUE.REC";
        return request;
    }

    // Snapshot of the three files in a fixed order; comparing one taken before a run with one
    // taken after shows whether any byte changed.
    std::vector<Bytes> DataFiles() const
    {
        return {ReadBytes(data / "Courses.qvl"), ReadBytes(data / "Settings.qvl"),
                ReadBytes(data / "LEAGUE.REC")};
    }

    // Must stay declared before folder, whose initializer calls data.path(); members are
    // initialized in declaration order.
    TempFolder data;
    DataFolder folder{data.path()};
    TempFolder backup;
};

TEST_F(BackupTest, SaveCopiesTheThreeFilesInOrderAndReopensThem)
{
    Answers answers;
    const BackupOutcome outcome = RunBackup(folder, Request(BackupMode::Save, backup.path()), answers.ask());
    EXPECT_TRUE(outcome.complete());
    EXPECT_TRUE(answers.asked.empty());
    // The saved course and settings files get lower-case names, while the competition keeps the
    // name from the request.
    EXPECT_EQ(outcome.copied, (std::vector<fs::path>{backup / "courses.qvl", backup / "settings.qvl",
                                                     backup / "LEAGUE.REC"}));
    EXPECT_EQ(ReadBytes(backup / "courses.qvl"), ReadBytes(data / "Courses.qvl"));
    EXPECT_EQ(ReadBytes(backup / "settings.qvl"), ReadBytes(data / "Settings.qvl"));
    EXPECT_EQ(ReadBytes(backup / "LEAGUE.REC"), ReadBytes(data / "LEAGUE.REC"));
    ASSERT_TRUE(outcome.reopened);
    // The two players, ANN and BOB, both carry course 2, and the second course appended was HOME
    // COURSE, so the reopened state must show 2 players, course 2 and that name.
    EXPECT_EQ(outcome.reopened->playerCount, 2);
    EXPECT_EQ(outcome.reopened->compCourseNo, 2);
    EXPECT_EQ(outcome.reopened->courseRec.courseName, "HOME COURSE");
    EXPECT_EQ(outcome.reopened->courseCount, 2);
}

TEST_F(BackupTest, SaveOverwritesOldCopiesWhateverTheirCaseAndTrimsThePath)
{
    // A three-byte old copy in upper case: the save must write over this file under its present
    // name. The test needs a file system that tells case apart, or the last check would find the
    // same file under its lower-case name.
    WriteBytes(backup / "COURSES.QVL", {1, 2, 3});
    BackupRequest request = Request(BackupMode::Save, backup.path());
    request.otherPath = "  " + request.otherPath + "  ";
    Answers answers;
    EXPECT_TRUE(RunBackup(folder, request, answers.ask()).complete());
    EXPECT_EQ(ReadBytes(backup / "COURSES.QVL"), ReadBytes(data / "Courses.qvl"));
    EXPECT_FALSE(fs::exists(backup / "courses.qvl"));  // one copy, not a second in another case
}

TEST_F(BackupTest, DrivesAAndBAreTheFirstAndSecondMountedMedium)
{
    TempFolder media;
    fs::create_directory(media / "USB-ONE");
    fs::create_directory(media / "USB-TWO");
    // Listed out of order, as the system lists them in the order they were mounted.
    WriteMountTable(media / "mounts", {(media / "USB-TWO").string(), (media / "USB-ONE").string()});
    for (const auto& [drive, medium] :
         {std::pair{BackupDrive::A, "USB-ONE"}, std::pair{BackupDrive::B, "USB-TWO"}}) {
        // The other path is left empty, so the run can succeed just by finding the medium in the
        // mount table.
        BackupRequest request = Request(BackupMode::Save, {});
        request.drive = drive;
        // The first folder holds none of the mount points, so the search has to go on to the
        // second. Sorted by path, USB-ONE comes first and is A, USB-TWO is B, though the table
        // lists them the other way round.
        request.media = {media / "mounts", {data / "no-such-folder", media.path()}};
        Answers answers;
        EXPECT_TRUE(RunBackup(folder, request, answers.ask()).complete()) << medium;
        EXPECT_EQ(ReadBytes(media / medium / "LEAGUE.REC"), ReadBytes(data / "LEAGUE.REC"));
    }
}

TEST(RemovableMediaTest, TheDisksAreTheMountPointsDirectlyInTheFoldersSortedByPath)
{
    TempFolder place;
    const fs::path table = place / "mounts";
    // STICK is listed twice but must appear once. STICK/inner lies a level too deep,
    // /media/sam/THEIRS is directly in none of the folders, and /media/pat is directly in /media
    // but is itself one of the folders, so all three are left out. The \040 must be read back as a
    // space.
    WriteMountTable(table, {"/run/media/pat/ZED", "/media/pat/STICK", "/media/CARD", "/media/pat",
                            "/media/pat/STICK/inner", "/media/sam/THEIRS", "/mnt/data", "/",
                            "/media/pat/MY\\040DISK", "/media/pat/STICK"});
    const MediaPlaces places{table, {"/run/media/pat", "/media/pat", "/media"}};
    EXPECT_EQ(MountedMedia(places), (std::vector<fs::path>{"/media/CARD", "/media/pat/MY DISK",
                                                           "/media/pat/STICK", "/run/media/pat/ZED"}));
    // A table that cannot be read counts as no medium mounted, not as an error.
    EXPECT_TRUE(MountedMedia({place / "no-table", places.folders}).empty());
    EXPECT_EQ(MediaFoldersText(places), "/run/media/pat, /media/pat or /media");
}

TEST(RemovableMediaTest, TheFoldersBelongToTheAccountNotToTheUserVariable)
{
    // The expected name comes from the account of the effective user, the one source that does not
    // change when USER does below.
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    // Copied into a string because the passwd record lives in storage that a later getpwuid call
    // may overwrite.
    const std::string name = account->pw_name;
    const char* user = std::getenv("USER");
    // Also copied, since the pointer from getenv may no longer hold after setenv or unsetenv.
    const std::string saved = user != nullptr ? user : "";
    // The cast gives both list entries the type const char*; a bare nullptr would leave the loop's
    // list with no single element type.
    for (const char* value : {static_cast<const char*>(nullptr), "someone-else"}) {
        if (value == nullptr) {
            ::unsetenv("USER");
        } else {
            ::setenv("USER", value, 1);
        }
        EXPECT_EQ(DefaultMediaPlaces().folders, (std::vector<fs::path>{fs::path("/run/media") / name,
                                                                       fs::path("/media") / name, "/media"}));
        EXPECT_EQ(DefaultMediaPlaces().mountTable, "/proc/mounts");
    }
    if (user != nullptr) {
        ::setenv("USER", saved.c_str(), 1);
    }
}

TEST_F(BackupTest, NoMediumMountedIsADiskNotReadyThatSaysWhereItLooked)
{
    TempFolder media;
    fs::create_directory(media / "ONLY-ONE");
    WriteMountTable(media / "mounts", {(media / "ONLY-ONE").string()});
    // The first folder does not exist and the second holds one medium. Both must be named in the
    // question, joined by "or".
    const MediaPlaces places{media / "mounts", {media / "run", media.path()}};
    const std::string where = (media / "run").string() + " or " + media.path().string();
    struct Case {
        BackupDrive drive;
        std::string question;
    };
    for (const Case& c :
         {Case{BackupDrive::A, ""},
          Case{BackupDrive::B, "Disk Not Ready! Only one removable disk is mounted in " + where + ": " +
                                   (media / "ONLY-ONE").string() + " is the A: Drive. Continue?"}}) {
        BackupRequest request = Request(BackupMode::Save, {});
        request.drive = c.drive;
        request.media = places;
        // Drive A fails when nothing is mounted, so its case points at a table that is not there.
        // Drive B keeps the real table, where the single medium already counts as A.
        if (c.drive == BackupDrive::A) {
            request.media.mountTable = media / "no-table";
        }
        const std::string question =
            c.drive == BackupDrive::A
                ? "Disk Not Ready! No removable disk is mounted in " + where + ". Continue?"
                : c.question;

        Answers goOn;  // OK skips the file and tries the next
        const BackupOutcome skipped = RunBackup(folder, request, goOn.ask());
        // Each of the three files asks again, so going on with OK gives the same question three
        // times and three skipped files, and the run does not count as complete.
        EXPECT_EQ(goOn.texts(), std::vector<std::string>(3, question));
        EXPECT_EQ(skipped.skipped.size(), 3U);
        EXPECT_FALSE(skipped.complete());
        EXPECT_TRUE(skipped.reopened);

        // Cancel at the first question ends the run there: one question, no try at the other
        // files. The data files are still reopened.
        Answers cancel({false});
        const BackupOutcome cancelled = RunBackup(folder, request, cancel.ask());
        EXPECT_EQ(cancel.asked.size(), 1U);
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_FALSE(cancelled.complete());
        EXPECT_TRUE(cancelled.reopened);
    }
    // The medium that is mounted must not be written to when the user chose B.
    EXPECT_FALSE(fs::exists(media / "ONLY-ONE" / "LEAGUE.REC"));
}

TEST_F(BackupTest, AFolderThatIsNotThereIsADriveUnavailable)
{
    // OK for the first file, Cancel for the second: Courses.qvl is skipped and the run stops at
    // the next file, which is therefore not listed as skipped.
    Answers answers({true, false});
    const BackupOutcome outcome =
        RunBackup(folder, Request(BackupMode::Save, backup / "missing"), answers.ask());
    EXPECT_EQ(answers.texts(),
              (std::vector<std::string>{kDriveUnavailableQuestion, kDriveUnavailableQuestion}));
    // Skipped files go by their name in the data folder, with the capital, and not by the
    // lower-case name of the copy.
    EXPECT_EQ(outcome.skipped, std::vector<std::string>{"Courses.qvl"});
    EXPECT_TRUE(outcome.cancelled);
    // The save must not create a folder that the user named but that is not there.
    EXPECT_FALSE(fs::exists(backup / "missing"));
}

// Why a copy could not be written, as the system says it, and what the user reads.
struct WriteFailureCase {
    int error;
    std::string message;  // with FOLDER for the folder written to
};

// Puts the real folder into an expected message. "The disk of FOLDER is full" with /tmp/x gives
// "The disk of /tmp/x is full"; a text without the word comes back unchanged. Only the first
// FOLDER is replaced, and 6 is its length.
std::string InFolder(std::string text, const fs::path& place)
{
    const auto at = text.find("FOLDER");
    return at == std::string::npos ? text : text.replace(at, 6, place.string());
}

// Shared by the save and restore tests. The texts are those of a save; a restore adds a closing
// sentence to all but the EBUSY one.
const std::vector<WriteFailureCase> kWriteFailures = {
    {EROFS, "The folder FOLDER cannot be written: it is read-only, or your account may not write in it"},
    {EACCES, "The folder FOLDER cannot be written: it is read-only, or your account may not write in it"},
    {EPERM, "The folder FOLDER cannot be written: it is read-only, or your account may not write in it"},
    {EBUSY, kFileNetworkedMessage},
    {ENOSPC, "The disk of FOLDER is full"},
    {EIO, "The disk of FOLDER failed to write; check the disk and try again"},
};

TEST_F(BackupTest, ACopyThatCannotBeWrittenSaysWhyInPlainWords)
{
    for (const auto& c : kWriteFailures) {
        // The fault is aimed at the lower-case name of the copy and lives for one turn of the
        // loop, so each turn has its own errno.
        const test::WriteHookFault fault(WriteStep::CreateTemp, Action::Fail, "courses.qvl", 1, c.error);
        Answers answers;
        const BackupOutcome outcome =
            RunBackup(folder, Request(BackupMode::Save, backup.path()), answers.ask());
        ASSERT_TRUE(outcome.error) << c.error;
        EXPECT_EQ(outcome.error->message, InFolder(c.message, backup.path()));
        EXPECT_TRUE(outcome.copied.empty());
        // A failed write ends the save with an error and no question, unlike a missing folder,
        // where the user may skip file by file.
        EXPECT_TRUE(answers.asked.empty());
        // An empty folder also means that no temporary file stays behind.
        EXPECT_TRUE(fs::is_empty(backup.path()));
    }
}

// The three copies are one change: without the competition, no copy is made.
TEST_F(BackupTest, SaveOfAMissingCompetitionIsNoSuccessAndCopiesNothing)
{
    BackupRequest request = Request(BackupMode::Save, backup.path());
    // A well-formed name with no file behind it, so the run gets past the name checks and fails on
    // the file itself.
    request.compFileName = "GONE.REC";
    Answers answers;
    const BackupOutcome outcome = RunBackup(folder, request, answers.ask());
    EXPECT_TRUE(outcome.copied.empty());
    EXPECT_TRUE(fs::is_empty(backup.path()));
    ASSERT_TRUE(outcome.error);
    EXPECT_NE(outcome.error->message.find("GONE.REC"), std::string::npos);
    EXPECT_FALSE(outcome.complete());
    // Looking for the competition must not create an empty one in the data folder.
    EXPECT_FALSE(fs::exists(data / "GONE.REC"));
}

TEST_F(BackupTest, NoCompetitionEndsAtOnceAndABadNameIsNoTournamentFile)
{
    for (const BackupMode mode : {BackupMode::Save, BackupMode::Restore}) {
        BackupRequest request = Request(mode, backup.path());
        // A name of nothing but spaces counts as no name: the run ends before any question and
        // without reopening the data files.
        request.compFileName = "   ";
        Answers answers;
        const BackupOutcome none = RunBackup(folder, request, answers.ask());
        ASSERT_TRUE(none.error);
        EXPECT_EQ(none.error->message, kNoCompetitionFileMessage);
        EXPECT_TRUE(answers.asked.empty());
        EXPECT_FALSE(none.reopened);

        // A name with folder parts is refused, since it would lead out of the data folder. Unlike
        // the blank name, this ending does reopen the data files.
        request.compFileName = "1/../../LEAGUE.REC";
        const BackupOutcome bad = RunBackup(folder, request, answers.ask());
        ASSERT_TRUE(bad.error);
        EXPECT_EQ(bad.error->message, kNoTournamentFileSelectedMessage);
        EXPECT_TRUE(bad.reopened);
    }
    EXPECT_TRUE(fs::is_empty(backup.path()));
}

class RestoreTest : public BackupTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base one must be called here to
        // fill the data folder.
        BackupTest::SetUp();
        // The saved copies differ from the data folder: another course name and multiplier.
        TempFolder other;
        MakeDataFiles(other.path(), "SAVED COURSE", 2.75f);
        // The copies carry the names a save gives them. The folder they come from is deleted when
        // SetUp returns, so they must be real copies.
        fs::copy_file(other / "Courses.qvl", backup / "courses.qvl");
        fs::copy_file(other / "Settings.qvl", backup / "settings.qvl");
        fs::copy_file(other / "LEAGUE.REC", backup / "LEAGUE.REC");
    }
};

TEST_F(RestoreTest, RestoreAsksTwiceThenReplacesTheThreeFilesAndReopensThem)
{
    Answers answers;
    const BackupOutcome outcome =
        RunBackup(folder, Request(BackupMode::Restore, backup.path()), answers.ask());
    EXPECT_EQ(answers.texts(), (std::vector<std::string>{kOverprintQuestion, kAreYouSureQuestion}));
    EXPECT_EQ(answers.asked[0].title, "Warning!");
    EXPECT_EQ(answers.asked[1].title, "Attention");
    EXPECT_TRUE(outcome.complete());
    // A restore writes the competition first and the settings last, a different order from a save.
    EXPECT_EQ(outcome.copied,
              (std::vector<fs::path>{data / "LEAGUE.REC", data / "Courses.qvl", data / "Settings.qvl"}));
    EXPECT_EQ(ReadBytes(data / "Courses.qvl"), ReadBytes(backup / "courses.qvl"));
    EXPECT_EQ(ReadBytes(data / "Settings.qvl"), ReadBytes(backup / "settings.qvl"));
    EXPECT_EQ(ReadBytes(data / "LEAGUE.REC"), ReadBytes(backup / "LEAGUE.REC"));
    ASSERT_TRUE(outcome.reopened);
    EXPECT_EQ(outcome.reopened->courseRec.courseName, "SAVED COURSE");
    EXPECT_FLOAT_EQ(outcome.reopened->settings.hcpMultiplier, 2.75f);
}

TEST_F(RestoreTest, CancelAtEitherQuestionChangesNothing)
{
    const auto before = DataFiles();
    // One entry per place to cancel: {false} stops at the first question, {true, false} passes it
    // and stops at the second. The number of questions asked must equal the length of the list.
    for (const auto& replies : {std::vector<bool>{false}, std::vector<bool>{true, false}}) {
        Answers answers(replies);
        const BackupOutcome outcome =
            RunBackup(folder, Request(BackupMode::Restore, backup.path()), answers.ask());
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_EQ(answers.asked.size(), replies.size());
        EXPECT_TRUE(outcome.reopened);
        EXPECT_EQ(outcome.reopened->compCourseNo, 2);
        EXPECT_EQ(DataFiles(), before);
    }
}

TEST_F(RestoreTest, AMissingOrTruncatedCopyChangesNothingAndSaysWhich)
{
    const auto before = DataFiles();
    struct Case {
        const char* file;
        std::optional<std::size_t> size;  // none: the file is missing
    };
    for (const Case& c : {Case{"LEAGUE.REC", std::nullopt}, Case{"courses.qvl", std::nullopt},
                          Case{"settings.qvl", std::nullopt}, Case{"LEAGUE.REC", 1000},
                          Case{"courses.qvl", 200}, Case{"settings.qvl", 355}}) {
        // A new folder for each case, so the damage done for one does not carry over to the next.
        TempFolder place;
        for (const char* name : {"LEAGUE.REC", "courses.qvl", "settings.qvl"}) {
            fs::copy_file(backup / name, place / name);
        }
        if (c.size) {
            auto bytes = ReadBytes(place / c.file);
            // resize would pad a shorter file with zeros, so for a truncated copy the size in the
            // case must stay below the real length of the file.
            bytes.resize(*c.size, 0);
            WriteBytes(place / c.file, bytes);
        } else {
            fs::remove(place / c.file);
        }
        Answers answers;
        const BackupOutcome outcome =
            RunBackup(folder, Request(BackupMode::Restore, place.path()), answers.ask());
        ASSERT_TRUE(outcome.error) << c.file;
        // For a damaged copy the test fixes just the file name and the ending of the message; for
        // a missing one it fixes the whole text, including the folder searched.
        if (c.size) {
            EXPECT_NE(outcome.error->message.find(c.file), std::string::npos) << outcome.error->message;
            EXPECT_TRUE(outcome.error->message.ends_with(". Nothing was restored."))
                << outcome.error->message;
        } else {
            EXPECT_EQ(outcome.error->message, std::string(c.file) + " is missing from " +
                                                  place.path().string() + ". Nothing was restored.");
        }
        EXPECT_TRUE(outcome.copied.empty());
        EXPECT_EQ(DataFiles(), before) << c.file;
    }
}

TEST_F(RestoreTest, RestoreFromAMissingFolderOrAbsentMediumChangesNothing)
{
    const auto before = DataFiles();
    Answers answers;
    const BackupOutcome missing =
        RunBackup(folder, Request(BackupMode::Restore, backup / "nowhere"), answers.ask());
    // Where a save asks about a missing folder, a restore ends with an error.
    ASSERT_TRUE(missing.error);
    EXPECT_TRUE(missing.error->message.starts_with("Drive Unavailable!"));

    BackupRequest request = Request(BackupMode::Restore, {});
    request.drive = BackupDrive::A;
    // With a single folder in the list, the message names it without a comma or "or".
    request.media = {data / "no-table", {"/run/media/pat"}};
    const BackupOutcome noDisk = RunBackup(folder, request, answers.ask());
    ASSERT_TRUE(noDisk.error);
    EXPECT_EQ(noDisk.error->message,
              "Disk Not Ready! No removable disk is mounted in /run/media/pat. Nothing was restored.");
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(RestoreTest, ADataFolderThatCannotBeWrittenSaysWhyAndChangesNothing)
{
    const auto before = DataFiles();
    for (const auto& c : kWriteFailures) {
        // The settings file is the last of the three written.
        const test::WriteHookFault fault(WriteStep::CreateTemp, Action::Fail, "Settings.qvl", 1, c.error);
        Answers answers;
        const BackupOutcome outcome =
            RunBackup(folder, Request(BackupMode::Restore, backup.path()), answers.ask());
        ASSERT_TRUE(outcome.error) << c.error;
        const std::string shown = InFolder(c.message, data.path());
        // The folder named is the data folder, the one being written. The EBUSY message stands
        // alone, without the closing sentence.
        EXPECT_EQ(outcome.error->message, c.error == EBUSY ? shown : shown + ". Nothing was restored.");
        EXPECT_TRUE(outcome.copied.empty());
        // The fault strikes at the last file, so the first two must not have been replaced by
        // then.
        EXPECT_EQ(DataFiles(), before);
    }
}

TEST_F(RestoreTest, ARestoreThatCannotReplaceTheLastFileReplacesNone)
{
    // The files are read one by one because Settings.qvl is about to become a folder, which the
    // three-file snapshot could not read as a file.
    const auto competition = ReadBytes(data / "LEAGUE.REC");
    const auto courses = ReadBytes(data / "Courses.qvl");
    // The settings file, replaced last, cannot be: a folder stands in its place.
    fs::remove(data / "Settings.qvl");
    fs::create_directory(data / "Settings.qvl");
    Answers answers;
    const BackupOutcome outcome =
        RunBackup(folder, Request(BackupMode::Restore, backup.path()), answers.ask());
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message,
              "Settings.qvl is not a file: it cannot be saved. Nothing was restored.");
    EXPECT_TRUE(outcome.copied.empty());
    EXPECT_FALSE(outcome.complete());
    EXPECT_EQ(ReadBytes(data / "LEAGUE.REC"), competition);
    EXPECT_EQ(ReadBytes(data / "Courses.qvl"), courses);
}

TEST_F(RestoreTest, CopiesAreFoundWhateverTheirCase)
{
    // The settings copy keeps its usual name, so the run meets upper-case, changed and unchanged
    // names together. The restored files still take the data folder's spelling.
    fs::rename(backup / "courses.qvl", backup / "COURSES.QVL");
    fs::rename(backup / "LEAGUE.REC", backup / "league.rec");
    Answers answers;
    EXPECT_TRUE(RunBackup(folder, Request(BackupMode::Restore, backup.path()), answers.ask()).complete());
    EXPECT_EQ(ReadBytes(data / "Courses.qvl"), ReadBytes(backup / "COURSES.QVL"));
    EXPECT_EQ(ReadBytes(data / "LEAGUE.REC"), ReadBytes(backup / "league.rec"));
}

TEST(CopyFailureTest, ErrorsFallIntoTheWindowsClasses)
{
    // ENOSPC stands for the errors without a class of their own, which fall to Other.
    const std::vector<std::pair<int, CopyFailure>> cases = {
        {ENODEV, CopyFailure::DeviceUnavailable}, {ENXIO, CopyFailure::DeviceUnavailable},
        {EACCES, CopyFailure::ReadOnlyFolder},    {EROFS, CopyFailure::ReadOnlyFolder},
        {EPERM, CopyFailure::ReadOnlyFolder},     {EBUSY, CopyFailure::FileInUse},
        {ETXTBSY, CopyFailure::FileInUse},        {ENOMEDIUM, CopyFailure::DiskNotReady},
        {ENOENT, CopyFailure::PathNotFound},      {ENOTDIR, CopyFailure::PathNotFound},
        {ENAMETOOLONG, CopyFailure::BadFileName}, {ENOSPC, CopyFailure::Other},
    };
    for (const auto& [error, failure] : cases) {
        EXPECT_EQ(ClassifyCopyError(error), failure) << error;
    }
}

TEST(PlainSystemTextTest, SystemErrorsReadAsWordsNotAsTheSystemsOwnTexts)
{
    for (const int error : {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EIO, ENOMEDIUM, ENODEV, EBUSY,
                            ENAMETOOLONG, ELOOP, EMFILE, ENOMEM}) {
        const std::string text = PlainSystemText(error);
        // Must stop the test on an empty text, because the next check reads its first character.
        ASSERT_FALSE(text.empty()) << error;
        // The cast matters: islower is undefined for a negative char, which a byte above 127 may
        // be.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(text[0]))) << text;
        EXPECT_EQ(text.find(std::strerror(error)), std::string::npos) << text;
        EXPECT_EQ(text.find(std::to_string(error)), std::string::npos) << text;
    }
}

TEST(BackupCaptionTest, CaptionFollowsTheMode)
{
    EXPECT_EQ(BackupCaption(BackupMode::Save), "Backup Files");
    EXPECT_EQ(BackupCaption(BackupMode::Restore), "Restore Files");
}

}  // namespace
}  // namespace quorvel
