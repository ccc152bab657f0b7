/*
 * Carries a report from the user's selection to the saved files. The route is found first, then
 * the competition, its course and the settings are loaded, and the routed report works on them
 * through one ReportContext. The report only flags what it changed; the changed files are turned
 * into bytes here and go out in a single commit at the end. An error at any step returns before
 * that commit.
 */
#include "core/competitions/report_runner.h"

#include "core/competitions/report_dispatch.h"
#include "core/competitions/report_results.h"
#include "core/data/competition_file.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/data/file_change.h"

namespace quorvel {

Result<ReportRunResult> RunReport(const DataFolder& folder, std::string_view competitionName,
                                  const ReportSelection& selection, const CalendarDate& today,
                                  ReportOutput output)
{
    const ReportRoute* route = FindReport(selection);
    if (route == nullptr) {
        return refused(NoReportText(selection));
    }
    // Checked before the name is used to look for a file.
    if (auto valid = ValidateBareName(competitionName); !valid) {
        return valid.error();
    }
    auto path = FindNamedCompetition(folder, competitionName);
    if (!path) {
        return path.error();
    }
    const CompetitionFile file(*path);
    auto all = file.ReadAll();
    if (!all) {
        return all.error();
    }
    auto settings = ReadSettings(folder);
    if (!settings) {
        return settings.error();
    }
    CourseRecord course;
    // A missing course is no error: with 5 courses on file, a courseNo of 0 or 6, a failed read or
    // an empty competition leaves the default course.
    if (!all->records.empty()) {
        const auto courses = OpenCourseFile(folder);
        const int courseNo = all->records.front().courseNo;
        if (courseNo >= 1 && courseNo <= courses.Count()) {
            if (auto read = courses.Read(courseNo)) {
                course = std::move(*read);
            }
        }
    }

    ReportRunResult result;
    result.playerCount = static_cast<int>(all->records.size());
    // The new grid lives in result, so it reaches the caller with the return value; a grid passed
    // in is filled in place and leaves result.grid empty.
    if (selection.output == OutputMode::Display && output.grid == nullptr) {
        result.grid.emplace(result.playerCount);
        output.grid = &*result.grid;
    }
    if (selection.output == OutputMode::Print && output.printer == nullptr) {
        return refused("No printer for a printed report");
    }
    if (selection.output == OutputMode::Print) {
        output.printer->ExpectLines(kMostPrintedLinesAPlayer * all->records.size());
    }

    // What gets saved below is taken from all and settings, so a report's edits have to reach
    // those two objects through the context.
    ReportContext context{.selection = selection,
                          .players = all->records,
                          .course = course,
                          .settings = *settings,
                          .today = today,
                          .printer = output.printer,
                          .grid = output.grid,
                          .folder = &folder};
    if (auto ran = route->run(context); !ran) {
        return ran.error();
    }
    result.beeped = context.beeped;
    // The records and the settings a report updates change together or not at all.
    FileChange change;
    // The results are compared field by field with the bytes read; a report that comes to the results
    // the file holds writes nothing.
    if (context.playersChanged && AnyResultsChanged(all->records)) {
        auto bytes = file.Serialize(*all);
        if (!bytes) {
            return bytes.error();
        }
        change.Put(file.raw().path(), std::move(bytes.value()));
    }
    // A failure here returns before Commit, so player records already put into the change are not
    // committed without their settings.
    if (context.settingsChanged) {
        auto bytes = SettingsFileBytes(folder, *settings);
        if (!bytes) {
            return bytes.error();
        }
        change.Put(folder.Resolve(kSettingsFileName), std::move(bytes.value()));
    }
    if (auto written = change.Commit(folder.root()); !written) {
        return written.error();
    }
    return result;
}

}  // namespace quorvel
