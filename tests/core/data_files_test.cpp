// Opening the data folder: first start, the tips rule, the fixed values, unusable folders, the
// description, reopening after a save; name rules and the one-copy lock.

#include "core/data/data_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/data/atomic_file.h"
#include "core/data/folder_lock.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::TestData;
using test::WriteBytes;

// Offsets such as 333 are odd, so the value is read through layout::ReadScalar and not through a
// cast pointer, which would be misaligned. The caller makes sure that both bytes lie inside.
std::int16_t ShortAt(const Bytes& bytes, std::size_t offset)
{
    return layout::ReadScalar<std::int16_t>(bytes.data() + offset);
}

TEST(OpenDataFiles, FirstStartCreatesTheThreeFiles)
{
    TempFolder folder;
    const DataFolder data(folder.path());
    auto opened = OpenDataFiles(data);
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_TRUE(opened->settingsCreated);
    EXPECT_EQ(opened->courseCount, 0);

    const Bytes settings = ReadBytes(folder / "Settings.qvl");
    // Asserted first because the checks below index up to 349. Offset 315 holds the tips flag, 333
    // the roster limit and 18 the flag for statistics, as the later tests that change them show.
    ASSERT_EQ(settings.size(), kSettingsRecordLength);
    EXPECT_EQ(settings[315], 'Y');
    EXPECT_EQ(ShortAt(settings, 333), 12);
    EXPECT_EQ(ShortAt(settings, 339), 300);
    EXPECT_EQ(ShortAt(settings, 341), 26);
    EXPECT_EQ(settings[316], 'Y');
    EXPECT_EQ(settings[18], 'Y');
    EXPECT_EQ(settings[349], 'W');  // a new league starts under the World Handicap System
    EXPECT_EQ(std::filesystem::file_size(folder / "Courses.qvl"), 0u);
    EXPECT_EQ(std::filesystem::file_size(folder / "Descr.qvl"), 0u);
}

TEST(OpenDataFiles, AnExistingSettingsFileKeepsItsRules)
{
    // The 'W' of a first start must not reach a league that already has a file, not even where the
    // byte is 0 and could pass for unset.
    for (const std::uint8_t stored : {std::uint8_t{'Y'}, std::uint8_t{'N'}, std::uint8_t{0}}) {
        TempFolder folder;
        const DataFolder data(folder.path());
        Bytes settings(kSettingsRecordLength, 0);
        settings[349] = stored;
        ASSERT_TRUE(WriteFileAtomically(folder / "Settings.qvl", settings));
        ASSERT_TRUE(OpenDataFiles(data));
        EXPECT_EQ(ReadBytes(folder / "Settings.qvl")[349], stored) << int{stored};
    }
}

TEST(OpenDataFiles, TipsBecomeYesUnlessNo)
{
    // Only an exact 'N' is kept; a lower case 'y', a blank, a zero byte or another letter becomes
    // 'Y'.
    const std::pair<char, char> cases[] = {{' ', 'Y'}, {'y', 'Y'}, {'N', 'N'}, {'X', 'Y'}, {'\0', 'Y'}};
    for (const auto& [stored, expected] : cases) {
        TempFolder folder;
        Bytes settings = ReadBytes(TestData("known-values-settings.qvl"));
        settings[315] = static_cast<std::uint8_t>(stored);
        WriteBytes(folder / "SETTINGS.QVL", settings);

        auto opened = OpenDataFiles(DataFolder(folder.path()));
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->settingsCreated);
        const Bytes after = ReadBytes(folder / "SETTINGS.QVL");
        EXPECT_EQ(after[315], expected) << "stored '" << stored << "'";
        EXPECT_EQ(ShortAt(after, 333), 12);
        EXPECT_EQ(ShortAt(after, 339), 300);
        // An existing file keeps its own choices and its reserved bytes.
        EXPECT_EQ(after[349], 'N');
        // Making the one allowed change in the expected bytes turns the next comparison into a
        // check of the whole file: no byte but 315 may differ.
        settings[315] = static_cast<std::uint8_t>(expected);
        EXPECT_EQ(after, settings);
        EXPECT_FALSE(std::filesystem::exists(folder / "Settings.qvl")) << "found in any case, not duplicated";
    }
}

TEST(OpenDataFiles, RosterLimitBecomesTwelveOnlyOutsideItsRange)
{
    // 2 to 32767 are kept, the last being the largest 16-bit value; 0, 1 and negative numbers
    // become 12. The corrected limit has to be both in the returned settings and on disk.
    const std::pair<std::int16_t, std::int16_t> cases[] = {{0, 12}, {1, 12},    {-5, 12},
                                                           {2, 2},  {300, 300}, {32767, 32767}};
    for (const auto& [stored, expected] : cases) {
        TempFolder folder;
        Bytes settings = ReadBytes(TestData("known-values-settings.qvl"));
        layout::WriteScalar<std::int16_t>(settings.data() + 333, stored);
        WriteBytes(folder / "Settings.qvl", settings);

        auto opened = OpenDataFiles(DataFolder(folder.path()));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->settings.maxPlayers, expected) << stored;
        EXPECT_EQ(ShortAt(ReadBytes(folder / "Settings.qvl"), 333), expected) << stored;
    }
}

TEST(OpenDataFiles, CountsCourseSettingsAndIgnoresAPartialOne)
{
    TempFolder folder;
    // The 50 bytes after the third record make no whole setting. They count for nothing, and the
    // file is neither cut nor padded to a record boundary.
    WriteBytes(folder / "courses.qvl", Bytes(kCourseRecordLength * 3 + 50, 0x20));
    auto opened = OpenDataFiles(DataFolder(folder.path()));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->courseCount, 3);
    EXPECT_EQ(std::filesystem::file_size(folder / "courses.qvl"), kCourseRecordLength * 3 + 50);
}

TEST(OpenDataFiles, ShortSettingsFileKeepsWhatItHad)
{
    TempFolder folder;
    // The file ends after 100 bytes, so the flag at offset 18 is in it while those from 315 on are
    // missing. Opening keeps what was stored and brings the file up to its full length.
    Bytes shortFile(100, 0);
    shortFile[18] = 'N';
    WriteBytes(folder / "Settings.qvl", shortFile);
    auto opened = OpenDataFiles(DataFolder(folder.path()));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->settings.allowStats, "N");
    EXPECT_EQ(std::filesystem::file_size(folder / "Settings.qvl"), kSettingsRecordLength);
}

TEST(OpenDataFiles, UnusableFolderIsAWrongPath)
{
    TempFolder folder;
    WriteBytes(folder / "plain-file", {1});
    // The first path is a file where a folder is needed and the second goes through that file, so
    // neither can become a data folder.
    for (const auto& path : {folder / "plain-file", folder / "plain-file" / "below"}) {
        auto opened = OpenDataFiles(DataFolder(path));
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().message, "Wrong Path! Enter New Path in Default Settings");
    }
    // A settings "file" that is a folder cannot be read either.
    std::filesystem::create_directory(folder / "Settings.qvl");
    auto opened = OpenDataFiles(DataFolder(folder.path()));
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, kWrongPathMessage);
}

// A later start finds the settings as the first left them and makes only the absent files, in one
// change with the settings file: a read-only settings file holds them back.
TEST(OpenDataFiles, AbsentFilesAreMadeBesideUnchangedSettingsThatCanBeWritten)
{
    for (const bool readOnly : {false, true}) {
        TempFolder folder;
        const DataFolder data(folder.path());
        ASSERT_TRUE(OpenDataFiles(data));
        // One file goes missing while the settings stay, so the next opening has something to
        // create but nothing to change in Settings.qvl.
        std::filesystem::remove(folder / "Courses.qvl");
        const Bytes settings = ReadBytes(folder / "Settings.qvl");
        if (readOnly) {
            std::filesystem::permissions(folder / "Settings.qvl", std::filesystem::perms::owner_read);
        }
        // Opening succeeds in both rounds; with read-only settings Courses.qvl stays absent and
        // that is no error.
        ASSERT_TRUE(OpenDataFiles(data));
        EXPECT_EQ(std::filesystem::exists(folder / "Courses.qvl"), !readOnly) << readOnly;
        EXPECT_EQ(ReadBytes(folder / "Settings.qvl"), settings);
    }
}

TEST(OpenDataFiles, ReaderWritesNothing)
{
    TempFolder folder;
    // With false as the second argument the default settings are returned, tips on, yet no file is
    // made even in an empty folder.
    auto opened = OpenDataFiles(DataFolder(folder.path()), false);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->settings.showTips, "Y");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ReadDescription, ShowsTheFileOrTheBuiltInText)
{
    TempFolder folder;
    const DataFolder data(folder.path());
    // Descr.qvl does not exist yet: the call returns the built-in text and leaves a file behind.
    EXPECT_EQ(*ReadDescription(data), DefaultDescription());
    EXPECT_TRUE(std::filesystem::exists(folder / "Descr.qvl"));

    std::string text = "Thursday league at Elm Creek\xE9";
    Bytes record(text.begin(), text.end());
    // The blanks, which run 20 past kDescriptionLength, must not show in the text. The stored byte
    // E9 comes back as é in UTF-8, which takes two bytes.
    record.resize(kDescriptionLength + 20, ' ');
    WriteBytes(folder / "Descr.qvl", record);
    EXPECT_EQ(*ReadDescription(data), "Thursday league at Elm Creeké");
}

TEST(ReopenFiles, ReadsTheAttachedCourseOrLeavesItCleared)
{
    TempFolder folder;
    const DataFolder data(folder.path());
    ASSERT_TRUE(OpenDataFiles(data));
    WriteBytes(folder / "Courses.qvl", ReadBytes(TestData("known-values-course.qvl")));

    auto attached = ReopenFiles(data, 1);
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->course.courseName, "PINE VALLEY WHITE");
    // 0 means that no course is attached, and 2 has no record in the file. Neither is an error:
    // reopening succeeds with a blank course, not with the one read before.
    for (const int none : {0, 2}) {
        auto reopened = ReopenFiles(data, none);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->course.courseName, "");
        EXPECT_EQ(reopened->course.totalPar, 0);
    }
}

TEST(DataFolder, FindsNamesInAnyCaseAndListsByExtension)
{
    TempFolder folder;
    WriteBytes(folder / "league.rec", {});
    WriteBytes(folder / "ALPHA.REC", {});
    WriteBytes(folder / "notes.txt", {});
    std::filesystem::create_directory(folder / "dir.rec");
    const DataFolder data(folder.path());
    // An existing file is given in its own spelling; a name that matches nothing comes back as
    // asked for, inside the folder. The directory dir.rec is not listed in spite of its extension.
    EXPECT_EQ(data.Resolve("LEAGUE.REC"), folder / "league.rec");
    EXPECT_EQ(data.Resolve("Settings.qvl"), folder / "Settings.qvl");
    EXPECT_EQ(data.ListWithExtension(".rec"), (std::vector<std::string>{"ALPHA.REC", "league.rec"}));
}

// A name is found by the letters it shows, in either case, whether the file system holds it in UTF-8
// (its accents in the letters or as separate marks after them, as some Mac systems write them) or in
// the Windows-1252 bytes of a file copied from a Windows disk.
TEST(DataFolder, FindsAccentedNamesByTheLettersTheyShow)
{
    // Each pair is the name on disk, then the name asked for. É can be C3 89 in UTF-8, C9 in
    // Windows-1252, or E followed by the mark CC 81, and all three have to match.
    const std::pair<const char*, const char*> cases[] = {
        {"\xC3\x89T\xC3\x89.REC", "\xC3\xA9t\xC3\xA9.rec"},    // ÉTÉ.REC by été.rec
        {"\xC3\xA9t\xC3\xA9.rec", "\xC3\x89T\xC3\x89.REC"},    // été.rec by ÉTÉ.REC
        {"\xC9T\xC9.REC", "\xC3\xA9t\xC3\xA9.rec"},            // ÉTÉ.REC in Windows-1252
        {"E\xCC\x81TE\xCC\x81.REC", "\xC3\xA9t\xC3\xA9.rec"},  // ÉTÉ.REC with separate marks, by été.rec
        {"\xC3\x89T\xC3\x89.REC", "e\xCC\x81te\xCC\x81.rec"},  // ÉTÉ.REC by été.rec typed with them
        {"e\xCC\x81t\xC3\xA9.rec", "\xC9T\xC9.REC"},           // a mark and a letter, by Windows-1252
        {"\xC5\xA0KODA.REC", "\xC5\xA1koda.rec"},              // ŠKODA.REC by škoda.rec
        {"S\xCC\x8CKODA.REC", "\xC5\xA1koda.rec"},             // ŠKODA.REC with a separate caron
        {"\xCE\xA9MEGA.REC", "\xCE\xA9mega.rec"},              // ΩMEGA.REC: the Greek letter as it is
    };
    for (const auto& [onDisk, typed] : cases) {
        TempFolder folder;
        WriteBytes(folder / onDisk, {});
        const DataFolder data(folder.path());
        EXPECT_EQ(data.Resolve(typed), folder / onDisk) << typed;
        // Dropping the accents before comparing would make ÉTÉ match here, so they have to take
        // part in the comparison.
        EXPECT_EQ(data.Resolve("ETE.REC"), folder / "ETE.REC") << "an unaccented name is another file";
        // The listing gives the bytes as they are on disk, without changing the encoding.
        EXPECT_EQ(data.ListWithExtension(".rec"), std::vector<std::string>{onDisk});
    }
}

TEST(ValidateBareName, RefusesAnythingButAPlainName)
{
    // lpt1.rec is refused because Windows reserves the device name whatever extension follows,
    // while CONSOLE.REC merely begins like one.
    const std::pair<const char*, bool> cases[] = {
        {"LEAGUE.REC", true}, {"league", true},    {"", false},           {".", false},       {"..", false},
        {"../x.rec", false},  {"a/b.rec", false},  {"a\\b", false},       {"c:x.rec", false}, {"x\ty", false},
        {"CON", false},       {"lpt1.rec", false}, {"CONSOLE.REC", true},
    };
    for (const auto& [name, valid] : cases) {
        const Status status = ValidateBareName(name);
        EXPECT_EQ(status.ok(), valid) << name;
        if (!status.ok()) {
            EXPECT_FALSE(status.error().message.empty());
        }
    }
}

TEST(FolderLock, SecondCopyIsRefusedUntilTheFirstEnds)
{
    TempFolder folder;
    {
        // The braces end the life of first, and with it the lock. Both copies are in one process,
        // so a kind of lock that a process may take twice, such as a POSIX record lock, would not
        // pass here.
        auto first = FolderLock::Acquire(folder.path(), LockHolder::Desktop);
        ASSERT_TRUE(first);
        auto second = FolderLock::Acquire(folder.path(), LockHolder::Desktop);
        ASSERT_FALSE(second);
        EXPECT_EQ(second.error().code, ErrorCode::Locked);
        EXPECT_EQ(second.error().message, "Program Already Activated!");
    }
    EXPECT_TRUE(FolderLock::Acquire(folder.path(), LockHolder::Desktop));
}

TEST(FolderLock, ReadersShareAndAWriterWaitsForThemBeforeRefusing)
{
    using std::chrono::milliseconds;
    TempFolder folder;
    auto reader = FolderLock::Acquire(folder.path(), LockHolder::Reader, milliseconds(0));
    ASSERT_TRUE(reader);
    // This second reader is a temporary and lets go at the end of the statement, so reader is the
    // one lock left in the writer's way.
    EXPECT_TRUE(FolderLock::Acquire(folder.path(), LockHolder::Reader, milliseconds(0))) << "readers share";
    auto refused = FolderLock::Acquire(folder.path(), LockHolder::Writer, milliseconds(0));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().reason, Reason::Busy) << "a reader is no second copy of the program";

    // A reader that ends while the writer waits lets it in.
    std::thread ending([held = std::move(reader.value())]() mutable {
        std::this_thread::sleep_for(milliseconds(100));
        // Moving the lock into a local frees it when the lambda returns. The move needs mutable,
        // as a captured value is otherwise const.
        [[maybe_unused]] const FolderLock released = std::move(held);
    });
    auto writer = FolderLock::Acquire(folder.path(), LockHolder::Writer, milliseconds(10000));
    // Joined before the ASSERT: a failed one leaves the test, and destroying a thread that is
    // still joinable ends the whole program.
    ending.join();
    ASSERT_TRUE(writer) << writer.error().message;
    auto reading = FolderLock::Acquire(folder.path(), LockHolder::Reader, milliseconds(0));
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.error().reason, Reason::Busy);
}

TEST(FolderLock, TheDesktopProgramIsRefusedAtOnceWithItsMessage)
{
    TempFolder folder;
    auto desktop = FolderLock::Acquire(folder.path(), LockHolder::Desktop);
    ASSERT_TRUE(desktop);
    // The one-hour wait is itself a check: if a holder of one of these kinds really waited, the
    // test would hang.
    for (const auto holder : {LockHolder::Reader, LockHolder::Writer, LockHolder::Desktop}) {
        // However long the wait, the desktop program stays: the answer comes at once.
        auto second = FolderLock::Acquire(folder.path(), holder, std::chrono::hours(1));
        ASSERT_FALSE(second);
        // AlreadyActivated, not Busy, tells a running desktop program from a reader or writer that
        // is worth waiting for.
        EXPECT_EQ(second.error().reason, Reason::AlreadyActivated);
        EXPECT_EQ(second.error().message, "Program Already Activated!");
    }
}

}  // namespace
}  // namespace quorvel
