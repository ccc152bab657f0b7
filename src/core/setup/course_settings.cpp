/*
 * Turns the course window's values into numbered records of the course file and back into box
 * text. Adding and updating both pass through CheckEntry and then Fill, so a rejected entry never
 * reaches the file. A setting is known only by its record number, counted from 1, and a delete
 * shifts the later ones, so a number held from before a delete may name another course. The list
 * lines carry that number as text, and CourseNumberFromLine reads it back.
 */
#include "core/setup/course_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"
#include "core/common/rounding.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"

namespace quorvel {

namespace {

// Bounds pars and rankings alike. The messages in CheckEntry spell out 99, so a new limit must be
// changed there too.
constexpr int kMaxHoleValue = 99;

Error NoSuchSetting(int number)
{
    return Error{ErrorCode::NotFound, fmt::format("There is no course setting {}", number)};
}

// Reports the first problem found, in the order pars, rankings, slopes, ratings. The total slots
// of slope and rating are checked along with front and back.
Status CheckEntry(const CourseEntry& entry)
{
    const auto outside = [](std::int16_t v) { return v < 0 || v > kMaxHoleValue; };
    if (std::any_of(entry.par.begin(), entry.par.end(), outside)) {
        return Error{ErrorCode::InvalidInput, "A par must be a whole number from 0 to 99"};
    }
    if (std::any_of(entry.hcpRank.begin(), entry.hcpRank.end(), outside)) {
        return Error{ErrorCode::InvalidInput, "A handicap hole ranking must be a whole number from 0 to 99"};
    }
    // Slopes have no upper limit here beyond what 16 bits hold.
    if (std::any_of(entry.slope.begin(), entry.slope.end(), [](std::int16_t v) { return v < 0; })) {
        return Error{ErrorCode::InvalidInput, "A slope rating cannot be negative"};
    }
    // Rejects only NaN and infinities; a negative rating passes.
    if (std::any_of(entry.rating.begin(), entry.rating.end(), [](float v) { return !std::isfinite(v); })) {
        return Error{ErrorCode::InvalidInput, "A course rating must be a number"};
    }
    return success();
}

// Overwrites all numeric fields the entry covers and leaves the name alone. Call it after
// CheckEntry: with pars up to 99 the sum is at most 18 * 99 = 1782, which fits the 16-bit total.
void Fill(CourseRecord& course, const CourseEntry& entry)
{
    course.par = entry.par;
    course.hcpRank = entry.hcpRank;
    course.rating = entry.rating;
    course.slope = entry.slope;
    course.totalPar = static_cast<std::int16_t>(std::accumulate(entry.par.begin(), entry.par.end(), 0));
}

// Drops any fraction through the cast, so it suits the integer fields only; ratings go through
// SingleText instead.
std::string BoxText(double value)
{
    return value > 0 ? NumberWithBlank(static_cast<long>(value)) : std::string();
}

}  // namespace

CourseEntry EntryOf(const CourseRecord& course)
{
    CourseEntry entry;
    entry.par = course.par;
    entry.hcpRank = course.hcpRank;
    entry.rating = course.rating;
    entry.slope = course.slope;
    return entry;
}

CourseTotals DeriveCourseTotals(float frontRating, float backRating, int frontSlope, int backSlope)
{
    CourseTotals totals;
    const double sum = static_cast<double>(frontRating) + static_cast<double>(backRating);
    // A sum of 0 or one that is not finite skips the formatting and leaves the text empty.
    if (sum != 0 && std::isfinite(sum)) {
        // "##.#": one decimal, no leading zero before the point.
        std::string text = fmt::format("{:.1f}", sum);
        // 0.5 becomes ".5" here, and -0.5 becomes "-.5" in the branch below.
        if (text.starts_with("0.")) {
            text.erase(0, 1);
        } else if (text.starts_with("-0.")) {
            text.erase(1, 1);
        }
        // A sum that is not 0 can still round to it: 0.04 gives "0.0", then ".0", and the box
        // stays empty.
        totals.totalRatingText = text == ".0" || text == "-.0" ? std::string() : text;
    }
    // The value is taken from the text, not from the sum, so the stored total equals the one
    // shown: 35.25 + 36.11 is shown and kept as 71.4.
    totals.totalRating = static_cast<float>(TextValue(totals.totalRatingText));
    // With one side 0 the sum is simply the other side: 113 and 0 give 113, not half of it.
    if (frontSlope == 0 || backSlope == 0) {
        totals.totalSlope = static_cast<std::int16_t>(frontSlope + backSlope);
    } else {
        // Dividing by 2.0 keeps the half for the rounding: 113 and 120 give 116.5, which becomes
        // 117.
        totals.totalSlope = static_cast<std::int16_t>(RoundUpHalf((frontSlope + backSlope) / 2.0));
    }
    return totals;
}

// Saving stores the total slots as it finds them, so this has to run after a change to a front or
// back value and before the save.
void ApplyDerivedTotals(CourseEntry& entry)
{
    const auto totals = DeriveCourseTotals(entry.rating[kFrontNine], entry.rating[kBackNine],
                                           entry.slope[kFrontNine], entry.slope[kBackNine]);
    entry.rating[kTotal] = totals.totalRating;
    entry.slope[kTotal] = totals.totalSlope;
}

CourseBoxes BoxesOf(const CourseRecord& course)
{
    CourseBoxes boxes;
    for (std::size_t i = 0; i < kHoles; ++i) {
        boxes.par[i] = BoxText(course.par[i]);
        boxes.hcpRank[i] = BoxText(course.hcpRank[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // SingleText gives no leading blank, so it is added here to match the other boxes.
        boxes.rating[i] = course.rating[i] > 0 ? " " + SingleText(course.rating[i]) : std::string();
        boxes.slope[i] = BoxText(course.slope[i]);
    }
    return boxes;
}

std::string TotalParText(const HoleArray& par)
{
    const long sum = std::accumulate(par.begin(), par.end(), 0L);
    return sum > 0 ? NumberWithBlank(sum) : std::string();
}

bool CourseBoxComplete(int hole, std::string_view text)
{
    const double value = TextValue(text);
    // No further hole follows, so there is no upper limit: 25 completes this box but would not
    // complete hole 17.
    if (hole == static_cast<int>(kHoles)) {
        return value > 1;
    }
    // "4" and "12" are complete, "1" is not. A hole number outside 1 to 18 never completes.
    return hole >= 1 && hole < static_cast<int>(kHoles) && value > 1 && value < 20;
}

// Longer names are cut and shorter ones padded, so the number starts at the same column in each
// line. CourseNumberFromLine depends on the number coming last.
std::string CourseListLine(const CourseRecord& course, int number)
{
    std::string name = course.courseName.substr(0, kCourseNameWidth);
    name.resize(kCourseNameWidth, ' ');
    return name + std::string(20, ' ') + NumberWithBlank(number);
}

int CourseNumberFromLine(std::string_view line)
{
    // The 20 blanks before the number keep digits in a course name out of these 5 characters.
    // Setting 12 leaves only blanks and "12"; numbers of up to five digits fit.
    const std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return static_cast<int>(RoundHalfEven(TextValue(tail)));
}

Result<std::vector<CourseListEntry>> ListCourseSettings(const DataFolder& folder)
{
    auto all = OpenCourseFile(folder).ReadAll();
    if (!all) {
        return all.error();
    }
    std::vector<CourseListEntry> entries;
    entries.reserve(all->records.size());
    for (std::size_t i = 0; i < all->records.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        entries.push_back({CourseListLine(all->records[i], number), number});
    }
    // A sorted list box compares without regard to case and keeps equal lines in record order.
    std::stable_sort(entries.begin(), entries.end(), [](const CourseListEntry& a, const CourseListEntry& b) {
        // The line includes the number, so settings of the same name are ordered by its
        // characters: 10 comes before 2.
        return ToUpperAscii(a.line) < ToUpperAscii(b.line);
    });
    return entries;
}

std::string CourseNameOf(std::string_view typed)
{
    std::string name = UpperCaseCp1252(TrimBlanks(typed));
    return name;
}

Result<int> AddCourseSetting(const DataFolder& folder, int maxCourses, std::string_view typedName,
                             const CourseEntry& entry)
{
    const std::string name = CourseNameOf(typedName);
    if (name.empty()) {
        return Error{ErrorCode::InvalidInput, "Enter a name for the new setting"};
    }
    // Windows-1252 uses one byte per character, so the byte count is the character count.
    if (name.size() > kCourseNameWidth) {
        return Error{ErrorCode::InvalidInput, "A setting name has at most 25 characters"};
    }
    if (auto checked = CheckEntry(entry); !checked) {
        return checked.error();
    }
    const CourseFile file = OpenCourseFile(folder);
    const int number = file.Count() + 1;
    // The limit itself is still allowed: with a maximum of 50, the 50th setting is added and the
    // 51st refused.
    if (number > maxCourses) {
        return refused(kMaximumCoursesMessage, Reason::MaximumCourses);
    }
    CourseRecord course;
    course.courseName = name;
    Fill(course, entry);
    if (auto written = file.Write(number, course); !written) {
        return written.error();
    }
    return number;
}

Result<CourseRecord> LoadCourseSetting(const DataFolder& folder, int number)
{
    const CourseFile file = OpenCourseFile(folder);
    if (number < 1 || number > file.Count()) {
        return NoSuchSetting(number);
    }
    return file.Read(number);
}

Status UpdateCourseSetting(const DataFolder& folder, int number, const CourseEntry& entry)
{
    if (auto checked = CheckEntry(entry); !checked) {
        return checked;
    }
    // The stored record is read first because the entry has no name; writing a fresh record would
    // lose it.
    auto course = LoadCourseSetting(folder, number);
    if (!course) {
        return course.error();
    }
    Fill(*course, entry);
    return OpenCourseFile(folder).Write(number, *course);
}

Result<CourseSaved> SaveCourseSetting(const DataFolder& folder, int maxCourses, std::string_view nameBox,
                                      const CourseEntry& entry, int lastLoaded)
{
    // A typed name wins even when a setting is loaded, so that setting stays unchanged and a copy
    // with the new values is added. A name of blanks counts as empty.
    if (!TrimBlanks(nameBox).empty()) {
        auto added = AddCourseSetting(folder, maxCourses, nameBox, entry);
        if (!added) {
            return added.error();
        }
        return CourseSaved{CourseSaveKind::Added, *added};
    }
    // This is a success, not an error, and the entry is not checked; the caller tells it apart by
    // the kind NothingLoaded.
    if (lastLoaded < 1) {
        return CourseSaved{};
    }
    if (auto updated = UpdateCourseSetting(folder, lastLoaded, entry); !updated) {
        return updated.error();
    }
    return CourseSaved{CourseSaveKind::Updated, lastLoaded};
}

Status DeleteCourseSetting(const DataFolder& folder, int number)
{
    if (number == 0) {
        return refused(kSelectCourseMessage);
    }
    const CourseFile file = OpenCourseFile(folder);
    if (number < 0 || number > file.Count()) {
        return NoSuchSetting(number);
    }
    // A failed delete returns before the renumbering, so competitions keep pointing at the numbers
    // still in the file.
    if (auto deleted = file.Delete(number, kCoursesBackupName); !deleted) {
        return deleted;
    }
    return RenumberCourseSettings(folder, number);
}

}  // namespace quorvel
