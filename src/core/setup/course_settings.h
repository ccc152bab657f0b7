#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"

namespace quorvel {

inline constexpr const char* kMaximumCoursesMessage = "Maximum Courses Exceeded";
inline constexpr const char* kSelectCourseMessage = "Select a Course";
inline constexpr std::size_t kCourseNameWidth = 25;

// What the course window holds for a setting while it is edited: the 18 pars, the 18 rankings and
// the front, back and total rating and slope.
struct CourseEntry {
    HoleArray par{};
    HoleArray hcpRank{};
    std::array<float, 3> rating{};
    std::array<std::int16_t, 3> slope{};
};

CourseEntry EntryOf(const CourseRecord& course);

// The totals the window derives whenever a rating or slope box is left: the total rating is front +
// back, shown "##.#"; the total slope is the mean of front and back with a half going up, or the
// one that is given when the other is 0 (a nine-hole setting).
struct CourseTotals {
    float totalRating = 0;        // the value the total rating box reads back as
    std::string totalRatingText;  // the total rating box ("71.3"; empty for 0)
    std::int16_t totalSlope = 0;
};

CourseTotals DeriveCourseTotals(float frontRating, float backRating, int frontSlope, int backSlope);

// Sets the total rating and slope of `entry` from its front and back values.
void ApplyDerivedTotals(CourseEntry& entry);

// The text of the boxes when a setting is loaded: each value above 0 as a number with a leading blank,
// zero values empty. The total par box is not filled on loading.
struct CourseBoxes {
    std::array<std::string, kHoles> par;
    std::array<std::string, kHoles> hcpRank;
    std::array<std::string, 3> rating;
    std::array<std::string, 3> slope;
};

CourseBoxes BoxesOf(const CourseRecord& course);

// The total par box after a par box is left: the sum of the pars with a leading blank, or empty
// while no par is entered.
std::string TotalParText(const HoleArray& par);

// Whether the cursor moves on after par or ranking box `hole` (1..18) changed by typing: a value above
// 1 and below 20 is complete (on to the next hole of the row); in hole 18 any value above 1 is (out of
// the row). A single "1" waits, so that 1 and 10 to 18 can be typed; a ranking of 1 is left with Tab.
bool CourseBoxComplete(int hole, std::string_view text);

// A setting's line in the course lists: the name padded to 25, 20 blanks, the record number with a
// leading blank. Text is the record's Windows-1252.
std::string CourseListLine(const CourseRecord& course, int number);

// The setting number at the end of a list line: the value of its last 5 characters.
int CourseNumberFromLine(std::string_view line);

struct CourseListEntry {
    std::string line;
    int number = 0;
};

// Every setting of the course file as list lines, in the alphabetical order of the lines.
Result<std::vector<CourseListEntry>> ListCourseSettings(const DataFolder& folder);

// The name as a new setting stores it: trimmed, letters in upper case (Windows-1252 in and out).
std::string CourseNameOf(std::string_view typed);

// Adds a setting as record (settings count + 1); refused above `maxCourses` with
// "Maximum Courses Exceeded". The total par is the sum of the pars. Returns the new record number.
Result<int> AddCourseSetting(const DataFolder& folder, int maxCourses, std::string_view typedName,
                             const CourseEntry& entry);

// Writes the window's values over setting `number` (its name is kept, the total par recomputed).
Status UpdateCourseSetting(const DataFolder& folder, int number, const CourseEntry& entry);

Result<CourseRecord> LoadCourseSetting(const DataFolder& folder, int number);

// "&Save": a name in the name box adds a new setting; an empty name box updates the setting last
// loaded; with none loaded (0) nothing is written.
enum class CourseSaveKind { Added, Updated, NothingLoaded };
struct CourseSaved {
    CourseSaveKind kind = CourseSaveKind::NothingLoaded;
    int number = 0;
};
Result<CourseSaved> SaveCourseSetting(const DataFolder& folder, int maxCourses, std::string_view nameBox,
                                      const CourseEntry& entry, int lastLoaded);

// "&Delete": number 0 (nothing selected) is refused with "Select a Course". The old file is kept as
// "courses.bak"; the settings after the deleted one move up one number, and the competitions follow
// (RenumberCourseSettings).
Status DeleteCourseSetting(const DataFolder& folder, int number);

}  // namespace quorvel
