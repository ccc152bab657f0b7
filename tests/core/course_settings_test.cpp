/*
 * Checks the course settings from the typed boxes to the records in Courses.qvl: totals worked out
 * from the front and back nine, texts read and shown, list lines, and adding, saving, loading and
 * deleting. Entry builds the input that the tests of the file hand over, with its totals filled
 * in. A setting is known by its position in the file, counted from 1, so the order of the adds
 * fixes the numbers a test expects, and a delete lowers the later ones by one.
 */
#include "core/setup/course_settings.h"

#include <gtest/gtest.h>

#include "core/common/box_text.h"
#include "core/data/data_files.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TempFolder;

CourseEntry Entry(std::int16_t par, float front, float back, std::int16_t frontSlope, std::int16_t backSlope)
{
    CourseEntry entry;
    entry.par.fill(par);
    for (std::size_t i = 0; i < kHoles; ++i) {
        entry.hcpRank[i] = static_cast<std::int16_t>(i + 1);
    }
    entry.rating = {front, back, 0};
    entry.slope = {frontSlope, backSlope, 0};
    ApplyDerivedTotals(entry);
    return entry;
}

struct TotalsCase {
    float front;
    float back;
    int frontSlope;
    int backSlope;
    const char* ratingText;
    float rating;
    int slope;
};

void PrintTo(const TotalsCase& c, std::ostream* out)
{
    *out << c.front << " + " << c.back << ", slopes " << c.frontSlope << " and " << c.backSlope;
}

class CourseTotalsTest : public testing::TestWithParam<TotalsCase> {};

TEST_P(CourseTotalsTest, DerivesTheTotalsOfTheWindow)
{
    const auto& c = GetParam();
    const CourseTotals totals = DeriveCourseTotals(c.front, c.back, c.frontSlope, c.backSlope);
    EXPECT_EQ(totals.totalRatingText, c.ratingText);
    EXPECT_FLOAT_EQ(totals.totalRating, c.rating);
    EXPECT_EQ(totals.totalSlope, c.slope);
}

// With both slopes given the total is their mean, halves going up: (120 + 125) / 2 = 122.5 gives
// 123, where rounding to even would give 122. With one slope missing the other stands alone. The
// numeric rating is the rounded one: 0.25 + 0.2 = 0.45 shows as .5 and is returned as 0.5.
INSTANTIATE_TEST_SUITE_P(
    Totals, CourseTotalsTest,
    testing::Values(TotalsCase{35.2f, 36.1f, 121, 0, "71.3", 71.3f,
                               121},  // back slope missing: the front one
                    TotalsCase{35.2f, 36.1f, 120, 125, "71.3", 71.3f, 123},  // 122.5 goes up
                    TotalsCase{35.0f, 36.0f, 121, 124, "71.0", 71.0f, 123},
                    TotalsCase{35.0f, 36.0f, 120, 124, "71.0", 71.0f, 122},
                    TotalsCase{35.2f, 0.0f, 121, 0, "35.2", 35.2f, 121},  // nine-hole setting
                    TotalsCase{0.0f, 34.9f, 0, 118, "34.9", 34.9f, 118},  // back nine only
                    TotalsCase{0.25f, 0.2f, 0, 0, ".5", 0.5f, 0},         // "##.#" has no leading zero
                    TotalsCase{0.0f, 0.0f, 0, 0, "", 0.0f, 0}));

TEST(BoxValueTest, ReadsTheNumberAtTheStartOfATypedText)
{
    // Blanks are skipped even between digits, so "1 2" reads as 12. Reading stops at the first
    // character that cannot go on, such as the second dot of "7.5.1", and a text with no digits
    // gives 0.
    const std::vector<std::pair<const char*, double>> cases = {
        {"", 0},        {" 12", 12}, {"4x", 4},      {"-", 0},       {".5", 0.5}, {"-.5", -0.5},
        {"35.2", 35.2}, {"1 2", 12}, {"  300", 300}, {"7.5.1", 7.5}, {"abc", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(TextValue(text), value) << '"' << text << '"';
    }
}

TEST(CourseBoxAdvanceTest, MovesOnWhenTheTypedValueIsComplete)
{
    struct Case {
        int hole;
        const char* text;
        bool complete;
    };
    // A lone 1 is not complete, as it may still become 10 to 19, while a 4 is. The upper end
    // depends on the hole: 20 is refused on hole 5, yet hole 18 takes 25. Holes 0 and 19 do not
    // exist and are not complete with a good par either.
    const Case cases[] = {
        {1, "4", true},   {1, "1", false},  {1, "", false},   {1, "0", false},  {5, "10", true},
        {5, "19", true},  {5, "20", false}, {17, "2", true},  {18, "1", false}, {18, "4", true},
        {18, "25", true}, {0, "4", false},  {19, "4", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CourseBoxComplete(c.hole, c.text), c.complete) << c.hole << " " << c.text;
    }
}

TEST(CourseListTest, LineIsNamePaddedTo25ThenTwentyBlanksThenTheNumber)
{
    CourseRecord course;
    course.courseName = "PINE VALLEY";
    const std::string line = CourseListLine(course, 3);
    EXPECT_EQ(line, "PINE VALLEY" + std::string(14, ' ') + std::string(20, ' ') + " 3");
    EXPECT_EQ(CourseNumberFromLine(line), 3);
    EXPECT_EQ(CourseNumberFromLine(CourseListLine(course, 300)), 300);
    EXPECT_EQ(CourseNumberFromLine(""), 0);
    // A full 25-character name still leaves the number alone in the last five characters.
    course.courseName = std::string(25, '9');
    // The last five characters are two of the twenty blanks and " 12". A number read from further
    // back could run into the nines of the name.
    EXPECT_EQ(CourseNumberFromLine(CourseListLine(course, 12)), 12);
}

TEST(CourseListTest, ListsSettingsInAlphabeticalOrderWithTheirNumbers)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    for (const char* name : {"ZED LINKS", "alpha hills", "MID TOWN"}) {
        ASSERT_TRUE(AddCourseSetting(folder, kMaxCourses, name, Entry(4, 35, 36, 120, 122)));
    }
    auto list = ListCourseSettings(folder);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3U);
    // The sort reorders the lines but not the numbers: ALPHA HILLS was added second and stays 2.
    // Loading and deleting go by that number, so it has to be readable from the line again.
    EXPECT_EQ((*list)[0].number, 2);
    EXPECT_EQ((*list)[1].number, 3);
    EXPECT_EQ((*list)[2].number, 1);
    EXPECT_TRUE((*list)[0].line.starts_with("ALPHA HILLS"));
    for (const auto& entry : *list) {
        EXPECT_EQ(CourseNumberFromLine(entry.line), entry.number);
    }
}

TEST(CourseBoxesTest, LoadedValuesShowWithALeadingBlankAndZerosStayEmpty)
{
    CourseRecord course;
    course.par[0] = 4;
    course.hcpRank[0] = 7;
    course.rating = {35.2f, 0, 35.2f};
    course.slope = {121, 0, 121};
    course.totalPar = 4;
    const CourseBoxes boxes = BoxesOf(course);
    EXPECT_EQ(boxes.par[0], " 4");
    EXPECT_EQ(boxes.par[1], "");
    EXPECT_EQ(boxes.hcpRank[0], " 7");
    EXPECT_EQ(boxes.rating[0], " 35.2");
    EXPECT_EQ(boxes.rating[1], "");
    EXPECT_EQ(boxes.slope[2], " 121");
    // The total is summed from the pars handed over, and a course without pars shows an empty text
    // instead of 0.
    EXPECT_EQ(TotalParText(course.par), " 4");
    EXPECT_EQ(TotalParText(HoleArray{}), "");
}

TEST(CourseSettingsTest, AddTrimsAndUpperCasesTheNameAndSumsThePars)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    CourseEntry entry = Entry(4, 35.2f, 36.1f, 120, 125);
    // One par 5 makes the total differ from that of eighteen equal holes: 17 * 4 + 5 = 73.
    entry.par[17] = 5;
    auto first = AddCourseSetting(folder, kMaxCourses, "  pine valley blue  ", entry);
    auto second = AddCourseSetting(folder, kMaxCourses, "\xE9lan nine", Entry(3, 30, 0, 110, 0));  // "élan"
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 2);

    auto one = LoadCourseSetting(folder, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->courseName, "PINE VALLEY BLUE");
    EXPECT_EQ(one->totalPar, 73);
    EXPECT_FLOAT_EQ(one->rating[kTotal], 71.3f);
    EXPECT_EQ(one->slope[kTotal], 123);
    EXPECT_EQ(one->hcpRank[17], 18);
    // The name is held in Windows-1252, one byte for each letter, so upper-casing has to turn the
    // byte E9 into C9 and not stop at A to Z.
    EXPECT_EQ(LoadCourseSetting(folder, 2)->courseName, "\xC9LAN NINE");
}

TEST(CourseSettingsTest, RefusesASettingAboveTheMaximum)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    // 300 settings already: the 301st is refused and the file is left as it was.
    test::WriteBytes(temp / "Courses.qvl", Bytes(300 * kCourseRecordLength, 0));
    const auto before = ReadBytes(temp / "Courses.qvl");
    auto added = AddCourseSetting(folder, kMaxCourses, "ONE TOO MANY", Entry(4, 35, 36, 120, 120));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().message, kMaximumCoursesMessage);
    EXPECT_EQ(ReadBytes(temp / "Courses.qvl"), before);
    // The limit is the caller's argument, not a property of the file: with 301 the same file takes
    // one more.
    EXPECT_TRUE(AddCourseSetting(folder, 301, "ROOM FOR ONE", Entry(4, 35, 36, 120, 120)));
}

TEST(CourseSettingsTest, RefusesValuesTheRecordCannotHoldSoundly)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    CourseEntry entry = Entry(4, 35, 36, 120, 120);
    EXPECT_FALSE(AddCourseSetting(folder, kMaxCourses, "   ", entry));
    EXPECT_FALSE(AddCourseSetting(folder, kMaxCourses, std::string(26, 'A'), entry));
    // With par 4 on the other holes the sum would be 3000 + 68 = 3068, which fits in 16 bits, so
    // the refusal has to come from a limit on the single par.
    entry.par[3] = 3000;  // eighteen of these would overflow the total par
    EXPECT_FALSE(AddCourseSetting(folder, kMaxCourses, "BIG PARS", entry));
    entry = Entry(4, 35, 36, 120, 120);
    // NaN compares false with every number, so a check that asks just for too low or too high
    // would let it pass.
    entry.rating[kFrontNine] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(AddCourseSetting(folder, kMaxCourses, "NAN", entry));
    EXPECT_EQ(OpenCourseFile(folder).Count(), 0);
}

TEST(CourseSettingsTest, SaveAddsWithANameUpdatesTheLoadedSettingOtherwise)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    ASSERT_TRUE(AddCourseSetting(folder, kMaxCourses, "FIRST", Entry(4, 35, 36, 120, 120)));
    ASSERT_TRUE(AddCourseSetting(folder, kMaxCourses, "SECOND", Entry(4, 35, 36, 120, 120)));

    // A name wins over the loaded number: 2 is passed as loaded, yet this adds a third setting.
    auto added = SaveCourseSetting(folder, kMaxCourses, " third ", Entry(3, 30, 31, 110, 112), 2);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->kind, CourseSaveKind::Added);
    EXPECT_EQ(added->number, 3);

    auto updated = SaveCourseSetting(folder, kMaxCourses, "  ", Entry(5, 37, 38, 130, 131), 2);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->kind, CourseSaveKind::Updated);
    auto second = LoadCourseSetting(folder, 2);
    EXPECT_EQ(second->courseName, "SECOND");  // the name is kept
    EXPECT_EQ(second->totalPar, 90);
    EXPECT_EQ(second->slope[kTotal], 131);  // 130.5 goes up
    EXPECT_EQ(LoadCourseSetting(folder, 1)->totalPar, 72);

    const auto before = ReadBytes(temp / "Courses.qvl");
    // No name and no loaded setting is an answer, not an error: the call succeeds, says
    // NothingLoaded and leaves the file alone.
    auto nothing = SaveCourseSetting(folder, kMaxCourses, "", Entry(3, 30, 31, 110, 112), 0);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->kind, CourseSaveKind::NothingLoaded);
    EXPECT_EQ(ReadBytes(temp / "Courses.qvl"), before);
}

TEST(CourseSettingsTest, DeletingSetting3Of5KeepsTheOthersByteForByteAndTheOldFileAsBak)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    for (int n = 1; n <= 5; ++n) {
        // Par and front rating differ with n, so a record kept or dropped by mistake shows in the
        // bytes.
        ASSERT_TRUE(AddCourseSetting(
            folder, kMaxCourses, "COURSE " + std::to_string(n),
            Entry(static_cast<std::int16_t>(n), 30.0f + static_cast<float>(n), 36, 120, 121)));
    }
    const auto old = ReadBytes(temp / "Courses.qvl");
    ASSERT_EQ(old.size(), 5 * kCourseRecordLength);

    ASSERT_TRUE(DeleteCourseSetting(folder, 3));

    Bytes expected;
    for (const int kept : {1, 2, 4, 5}) {
        // Setting k starts at (k - 1) * kCourseRecordLength. Leaving out 3 closes the gap, so the
        // old setting 4 is then loaded as 3.
        const auto first = old.begin() + static_cast<std::ptrdiff_t>((kept - 1) * kCourseRecordLength);
        expected.insert(expected.end(), first, first + static_cast<std::ptrdiff_t>(kCourseRecordLength));
    }
    EXPECT_EQ(ReadBytes(temp / "Courses.qvl"), expected);
    EXPECT_EQ(ReadBytes(temp / "courses.bak"), old);
    EXPECT_EQ(LoadCourseSetting(folder, 3)->courseName, "COURSE 4");
}

TEST(CourseSettingsTest, DeleteRefusesWithoutASelectionOrANumberThatIsNotThere)
{
    TempFolder temp;
    const DataFolder folder(temp.path());
    ASSERT_TRUE(AddCourseSetting(folder, kMaxCourses, "ONLY", Entry(4, 35, 36, 120, 120)));
    const auto before = ReadBytes(temp / "Courses.qvl");

    auto none = DeleteCourseSetting(folder, 0);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message, kSelectCourseMessage);
    EXPECT_FALSE(DeleteCourseSetting(folder, 2));
    EXPECT_FALSE(UpdateCourseSetting(folder, 2, Entry(4, 35, 36, 120, 120)));
    EXPECT_EQ(ReadBytes(temp / "Courses.qvl"), before);
    // The absence of the backup shows that a bad number is refused before the old file is copied
    // or moved aside.
    EXPECT_FALSE(std::filesystem::exists(temp / "courses.bak"));
}

}  // namespace
}  // namespace quorvel
