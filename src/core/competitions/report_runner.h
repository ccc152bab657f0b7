#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/date.h"
#include "core/common/result.h"
#include "core/competitions/report_context.h"
#include "core/data/data_folder.h"
#include "core/reports/display_grid.h"
#include "core/reports/printer.h"

namespace quorvel {

inline constexpr const char* kNoReportMessage = "There is no report for this selection";

// What a selection without a report is told: "There is no report for this selection: Match Play with
// Group Totals".
inline std::string NoReportText(const ReportSelection& selection)
{
    return std::string(kNoReportMessage) + ": " + std::string(CompTypeCaption(selection.compType)) +
           " with " + std::string(GroupMethodCaption(selection.groupMethod));
}

struct ReportOutput {
    Printer* printer = nullptr;   // print mode
    DisplayGrid* grid = nullptr;  // display mode; when none is given the run makes one
};

struct ReportRunResult {
    std::optional<DisplayGrid> grid;  // the grid the run made (display mode without a grid given)
    bool beeped = false;
    int playerCount = 0;
};

// "&Continue" on the selection window: loads the competition `competitionName` of the folder whole, its
// course setting (record 1's courseNo) and the settings, runs the report the selection routes to, and
// writes back once what the report changed (the player records, the settings record).
Result<ReportRunResult> RunReport(const DataFolder& folder, std::string_view competitionName,
                                  const ReportSelection& selection, const CalendarDate& today,
                                  ReportOutput output);

}  // namespace quorvel
