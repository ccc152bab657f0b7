/*
 * Checks how typed competition names are completed or refused, and how competition files are then
 * created, listed, read, given a course and deleted. CompetitionFilesTest opens a data folder
 * inside a temporary one and stores three course settings, so its tests start from the same state.
 * A test then puts files there, calls the function under check and compares the bytes or the
 * listing on disk. A refused call has to give its reason and leave the folder as it was.
 */
#include "core/data/competition_files.h"

#include <gtest/gtest.h>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

struct NameCase {
    const char* typed;
    const char* completed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. Without it a failing case would print as the raw bytes of two pointers.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class CompleteNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(CompleteNameTest, CompletesToAtMostEightCharactersAndRec)
{
    auto completed = CompleteCompetitionName(GetParam().typed);
    ASSERT_TRUE(completed) << completed.error().message;
    EXPECT_EQ(*completed, GetParam().completed);
}

// Blanks at both ends and whatever follows the dot are dropped, and the rest is cut to eight
// characters: "leaguenight.txt" gives LEAGUENI, then .REC is added. A blank inside the name counts
// as a character, so "my league", nine long, loses its last letter.
INSTANTIATE_TEST_SUITE_P(
    Names, CompleteNameTest,
    testing::Values(NameCase{"league", "LEAGUE.REC"}, NameCase{"leaguenight", "LEAGUENI.REC"},
                    NameCase{"league.rec", "LEAGUE.REC"}, NameCase{"league.", "LEAGUE.REC"},
                    NameCase{"league.txt", "LEAGUE.REC"}, NameCase{"  league  ", "LEAGUE.REC"},
                    NameCase{"LeagueNight.REC", "LEAGUENI.REC"},
                    // longer than 11 characters with a dot
                    NameCase{"leaguenight.txt", "LEAGUENI.REC"}, NameCase{"league.text", "LEAGUE.REC"},
                    NameCase{"league.t", "LEAGUE.REC"}, NameCase{"a", "A.REC"}, NameCase{"1", "1.REC"},
                    NameCase{"my league", "MY LEAGU.REC"}));

TEST(CompleteNameTest, RefusesWhatIsNoNameOrNoBareFileName)
{
    // A leading 0 is refused although "1" is a good name above. "con" and "nul.txt" are device
    // names on Windows, with or without an extension, and "c:league" names a drive.
    for (const char* typed : {"", "   ", "0league", ".hidden", "-x", "..", "../league", "a/b", "a\\b",
                              "c:league", "le\tague", "con", "nul.txt"}) {
        auto completed = CompleteCompetitionName(typed);
        EXPECT_FALSE(completed) << '"' << typed << "\" became " << (completed ? *completed : "");
        if (!completed) {
            EXPECT_FALSE(completed.error().message.empty());
        }
    }
}

// A competition file keeps a plain name that reads the same on every system it is copied to.
TEST(CompleteNameTest, RefusesALetterOutsideAToZ)
{
    // The first three are UTF-8, with two bytes for each accented or Greek letter; the last holds
    // é as single Windows-1252 bytes. Both encodings have to end in the same message.
    for (const char* typed : {"m\xC3\xBCnchenliga", "\xC3\xA9t\xC3\xA9", "\xCE\xA9mega", "\xE9t\xE9"}) {
        auto completed = CompleteCompetitionName(typed);
        ASSERT_FALSE(completed) << typed;
        EXPECT_EQ(completed.error().message, kPlainFileNameMessage);
    }
}

PlayerRecord Player(const char* name, std::int16_t courseNo)
{
    PlayerRecord player;
    player.name = name;
    player.inPlay = "Y";
    player.courseNo = courseNo;
    player.grossScore = 81.0125;
    return player;
}

class CompetitionFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDataFiles(folder));
        // Three blank settings make course numbers 1 to 3 valid; the attach tests rely on 3 being
        // the last and 4 being refused.
        const CourseFile courses = OpenCourseFile(folder);
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(courses.Append(CourseRecord()));
        }
    }

    // Writes one ANN followed by BOBs, all with the same course, then the trailing bytes that let
    // a test make a file of broken length. A failed ASSERT here leaves this helper but not the
    // calling test.
    void WritePlayers(const std::string& name, std::int16_t courseNo, int count, const Bytes& trailing = {})
    {
        CompetitionFile::All all;
        for (int i = 0; i < count; ++i) {
            all.records.push_back(Player(i == 0 ? "ANN" : "BOB", courseNo));
        }
        all.trailing = trailing;
        ASSERT_TRUE(CompetitionFile(temp / name).WriteAll(all));
    }

    // temp has to be declared before folder: members are initialised in this order, and folder
    // takes its path.
    TempFolder temp;
    DataFolder folder{temp.path()};
};

TEST_F(CompetitionFilesTest, ListsTheRecFilesInAnyCase)
{
    WriteBytes(temp / "old.rec", {});
    WriteBytes(temp / "Mixed.Rec", {});
    WriteBytes(temp / "notes.txt", {});
    std::filesystem::create_directory(temp / "FOLDER.REC");
    EXPECT_EQ(ListCompetitionFiles(folder), (std::vector<std::string>{"Mixed.Rec", "old.rec"}));
}

TEST_F(CompetitionFilesTest, CreatesANewCompetitionAsAnEmptyFile)
{
    auto created = CreateCompetitionFile(folder, "leaguenight");
    ASSERT_TRUE(created);
    EXPECT_EQ(*created, "LEAGUENI.REC");
    EXPECT_EQ(std::filesystem::file_size(temp / "LEAGUENI.REC"), 0U);
    auto summary = ReadCompetitionSummary(folder, "leagueni.rec");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->fileName, "LEAGUENI.REC");
    EXPECT_EQ(summary->playerCount, 0);
    EXPECT_EQ(summary->courseNo, 0);
}

TEST_F(CompetitionFilesTest, ANameInUseIsRefusedAndNothingIsCreatedOrChanged)
{
    WritePlayers("league.rec", 2, 2);
    const auto before = ReadBytes(temp / "league.rec");
    // NOTES has no extension, so "notes" is refused for the name as typed, not for NOTES.REC,
    // which it would complete to and which does not exist.
    WriteBytes(temp / "NOTES", {'x'});
    // As typed, in another case, and what "league" completes to.
    for (const char* typed : {"LEAGUE.REC", "league.rec", "league", "notes"}) {
        auto created = CreateCompetitionFile(folder, typed);
        ASSERT_FALSE(created) << typed;
        EXPECT_EQ(created.error().message, kFilenameInUseMessage);
    }
    EXPECT_EQ(ReadBytes(temp / "league.rec"), before);
    EXPECT_EQ(ListCompetitionFiles(folder), (std::vector<std::string>{"league.rec"}));
}

// Only a *.REC file of whole player records is a competition: every other file is refused by name
// and why, left as it is, and not listed.
TEST_F(CompetitionFilesTest, OnlyFilesOfWholePlayerRecordsAreCompetitions)
{
    WritePlayers("LEAGUE.REC", 1, 2);
    // Two records of 1346 bytes and 3 bytes more make 2695, the size the message below reports.
    WritePlayers("PARTIAL.REC", 1, 2, Bytes{1, 2, 3});
    // The size is right for two player records, so the extension alone has to rule this file out.
    WriteBytes(temp / "Courses.qvl", Bytes(2 * kPlayerRecordLength, 0));
    std::filesystem::create_directory(temp / "FOLDER.REC");
    struct Case {
        const char* name;
        Reason reason;
        const char* message;
    };
    for (const Case& c : {
             Case{"league.rec", Reason::Unspecified, ""},
             Case{"PARTIAL.REC", Reason::NotACompetition,
                  "PARTIAL.REC is not a competition file: its 2695 bytes are not a whole number of 1346-byte "
                  "player records"},
             Case{"Courses.qvl", Reason::NotACompetition, "Courses.qvl is not a competition file (*.REC)"},
             Case{"FOLDER.REC", Reason::NotACompetition, "FOLDER.REC is not a competition file (*.REC)"},
             Case{"GONE.REC", Reason::PathNotFound, "File Not Found!"},
         }) {
        const bool file = std::filesystem::is_regular_file(temp / c.name);
        const auto before = file ? ReadBytes(temp / c.name) : Bytes{};
        const auto found = FindCompetitionFile(folder, c.name);
        EXPECT_EQ(found.ok(), c.reason == Reason::Unspecified) << c.name;
        if (!found) {
            EXPECT_EQ(found.error().reason, c.reason) << c.name;
            EXPECT_EQ(found.error().message, c.message);
            // Deleting and attaching have to refuse whatever the lookup refuses, without touching
            // the file or creating GONE.REC.
            EXPECT_FALSE(DeleteCompetitionFile(folder, c.name));
            EXPECT_FALSE(AttachCourseSetting(folder, c.name, 1));
            EXPECT_EQ(file ? ReadBytes(temp / c.name) : Bytes{}, before) << c.name;
            EXPECT_EQ(std::filesystem::exists(temp / c.name), c.reason != Reason::PathNotFound);
        }
    }
    EXPECT_EQ(ListCompetitionFiles(folder), (std::vector<std::string>{"LEAGUE.REC"}));
}

TEST_F(CompetitionFilesTest, AttachSetsEveryRecordsCourseAndNothingElse)
{
    WritePlayers("LEAGUE.REC", 1, 3);
    const auto before = ReadBytes(temp / "LEAGUE.REC");
    ASSERT_TRUE(AttachCourseSetting(folder, "league.rec", 3));
    auto after = ReadBytes(temp / "LEAGUE.REC");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t n = 0; n < 3; ++n) {
        // Record n starts at n * 1346, so the second courseNo is at 1346 + 36 = 1382. The low byte
        // comes first: 3, then 0.
        const std::size_t at = n * kPlayerRecordLength + 36;  // courseNo, a 16-bit number
        EXPECT_EQ(after[at], 3);
        EXPECT_EQ(after[at + 1], 0);
        // Putting the old low byte back lets one comparison cover the rest of the file. The high
        // byte needs no such step: it was 0 for course 1 and still is.
        after[at] = before[at];
    }
    EXPECT_EQ(after, before);  // every other byte
    auto summary = ReadCompetitionSummary(folder, "LEAGUE.REC");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->playerCount, 3);
    EXPECT_EQ(summary->courseNo, 3);
}

// An empty competition has no record to hold a course, so attaching succeeds and the choice is not
// stored.
TEST_F(CompetitionFilesTest, AttachToAnEmptyCompetitionWritesNothing)
{
    ASSERT_TRUE(CreateCompetitionFile(folder, "empty"));
    ASSERT_TRUE(AttachCourseSetting(folder, "EMPTY.REC", 2));
    EXPECT_EQ(std::filesystem::file_size(temp / "EMPTY.REC"), 0U);
}

TEST_F(CompetitionFilesTest, AttachRefusesACourseOrCompetitionThatIsNotThere)
{
    WritePlayers("LEAGUE.REC", 1, 2);
    const auto before = ReadBytes(temp / "LEAGUE.REC");
    // 0 and 4 lie just outside the three settings of SetUp. GONE.REC is tried with course 1, which
    // exists, so the missing file is what fails.
    EXPECT_FALSE(AttachCourseSetting(folder, "LEAGUE.REC", 0));
    EXPECT_FALSE(AttachCourseSetting(folder, "LEAGUE.REC", 4));
    auto missing = AttachCourseSetting(folder, "GONE.REC", 1);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, kFileNotFoundMessage);
    EXPECT_EQ(ReadBytes(temp / "LEAGUE.REC"), before);
    EXPECT_FALSE(std::filesystem::exists(temp / "GONE.REC"));
}

TEST_F(CompetitionFilesTest, DeleteRemovesTheFileAndNothingOutsideTheFolder)
{
    WritePlayers("LEAGUE.REC", 1, 2);
    ASSERT_TRUE(DeleteCompetitionFile(folder, "league.rec"));
    EXPECT_FALSE(std::filesystem::exists(temp / "LEAGUE.REC"));

    auto again = DeleteCompetitionFile(folder, "LEAGUE.REC");
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().message, kFileNotFoundMessage);

    // The name must be a bare one: neither a full path nor a step up through ".." may reach a file
    // in another folder.
    TempFolder outside;
    WriteBytes(outside / "OTHER.REC", {});
    EXPECT_FALSE(DeleteCompetitionFile(folder, (outside / "OTHER.REC").string()));
    EXPECT_FALSE(DeleteCompetitionFile(folder, "../" + outside.path().filename().string() + "/OTHER.REC"));
    EXPECT_TRUE(std::filesystem::exists(outside / "OTHER.REC"));
}

TEST(CompetitionMessagesTest, DeleteQuestionNamesTheFile)
{
    EXPECT_EQ(DeleteCompetitionQuestion("LEAGUE.REC"), "Are You Sure You Want To Delete LEAGUE.REC?");
}

}  // namespace
}  // namespace quorvel
