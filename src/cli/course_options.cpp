/*
 * Registers four course options on a command and later lays the texts they collected over a course
 * entry. An option whose text is empty leaves its part of the entry as it was. Hole lists and
 * front/back/total lists each have their own parsing helper, and the first failure is returned at
 * once. Totals come last, since they are derived from the front and back values by then stored in
 * the entry.
 */
#include "cli/course_options.h"

#include <fmt/format.h>

#include "cli/number_lists.h"

namespace quorvel::cli {

namespace {

Status HoleValues(const std::string& text, const char* option, HoleArray& holes)
{
    const auto values = ParseWholeNumbers(text);
    if (!values || (values->size() != 9 && values->size() != kHoles)) {
        return Error{
            ErrorCode::InvalidInput,
            fmt::format("{} takes 18 whole numbers (or 9 for a nine-hole setting) separated by commas",
                        option)};
    }
    // Nine values fill holes 1 to 9, and this clearing leaves holes 10 to 18 at 0 instead of their
    // former values.
    holes.fill(0);
    for (std::size_t i = 0; i < values->size(); ++i) {
        if ((*values)[i] < 0 || (*values)[i] > 99) {
            return Error{ErrorCode::InvalidInput, fmt::format("{} values must be from 0 to 99", option)};
        }
        holes[i] = static_cast<std::int16_t>((*values)[i]);
    }
    return success();
}

// Missing places become zero, so totalGiven is what tells an absent total from a typed 0: "36,35"
// gives {36, 35, 0} and false, "36,35,0" the same three values and true.
template <class T>
Status NineValues(const std::optional<std::vector<T>>& values, const char* option, std::array<T, 3>& out,
                  bool& totalGiven)
{
    if (!values || values->empty() || values->size() > 3) {
        return Error{ErrorCode::InvalidInput, fmt::format("{} takes FRONT,BACK[,TOTAL]", option)};
    }
    out = {(*values)[0], values->size() > 1 ? (*values)[1] : T{}, values->size() > 2 ? (*values)[2] : T{}};
    totalGiven = values->size() == 3;
    return success();
}

}  // namespace

void AddCourseOptions(CLI::App& command, const std::shared_ptr<CourseOptions>& options)
{
    // The options are bound by reference to these strings, so the object must live until the
    // command line has been parsed.
    command.add_option("--par", options->par, "Pars of holes 1..18 (P1,...,P18; 9 values for nine holes)");
    command.add_option("--rank", options->rank, "Handicap hole rankings of holes 1..18 (R1,...,R18)");
    command.add_option("--rating", options->rating, "Course rating FRONT,BACK[,TOTAL] (total: front + back)");
    command.add_option(
        "--slope", options->slope,
        "Slope rating FRONT,BACK[,TOTAL] (total: their mean, or the one given when the other is 0)");
}

// Values are stored as they are checked, so after an error the entry may be partly overwritten and
// must not be kept.
Status ApplyCourseOptions(const CourseOptions& options, CourseEntry& entry)
{
    if (!options.par.empty()) {
        if (auto ok = HoleValues(options.par, "--par", entry.par); !ok) {
            return ok;
        }
    }
    if (!options.rank.empty()) {
        if (auto ok = HoleValues(options.rank, "--rank", entry.hcpRank); !ok) {
            return ok;
        }
    }
    bool ratingTotal = false;
    bool slopeTotal = false;
    if (!options.rating.empty()) {
        std::array<double, 3> rating{};
        if (auto ok = NineValues(ParseDecimalNumbers(options.rating), "--rating", rating, ratingTotal); !ok) {
            return ok;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            entry.rating[i] = static_cast<float>(rating[i]);
        }
    }
    if (!options.slope.empty()) {
        std::array<long, 3> slope{};
        if (auto ok = NineValues(ParseWholeNumbers(options.slope), "--slope", slope, slopeTotal); !ok) {
            return ok;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (slope[i] < 0 || slope[i] > 999) {
                return Error{ErrorCode::InvalidInput, "--slope values must be from 0 to 999"};
            }
            entry.slope[i] = static_cast<std::int16_t>(slope[i]);
        }
    }
    const CourseTotals totals = DeriveCourseTotals(entry.rating[kFrontNine], entry.rating[kBackNine],
                                                   entry.slope[kFrontNine], entry.slope[kBackNine]);
    if (!options.rating.empty() && !ratingTotal) {
        entry.rating[kTotal] = totals.totalRating;
    }
    // Only an option given without its third value has its total replaced: --slope 120,130 stores
    // the derived one, --slope 120,130,126 keeps 126, and without --slope the old total stays.
    if (!options.slope.empty() && !slopeTotal) {
        entry.slope[kTotal] = totals.totalSlope;
    }
    return success();
}

}  // namespace quorvel::cli
