#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/common/date.h"
#include "core/reports/display_grid.h"
#include "core/reports/printer.h"

class QWidget;

namespace quorvel::gui {

// A report as a window offers it for preview and saving: how to print it and how to show it in a grid
// (either may be missing: the handicap report has no grid), and what the file name is made of.
struct SavableReport {
    std::string competitionFile;  // "THURSDAY.REC"
    std::string what;             // "callaway-net"
    CalendarDate today;
    std::string title;  // of a PDF file: "THURSDAY.REC  Net Callaway Individual"
    // Runs the report on the printer given; false when it could not run (the reason was shown).
    std::function<bool(Printer&)> print;
    // The report's display grid; none when it could not run.
    std::function<std::optional<DisplayGrid>()> grid;
};

// "Save As...": asks for the file and the form (PDF of the printed pages, CSV or web page of the grid,
// as the report has them), writes the file whole and returns its full path; an empty text when the
// user cancelled or nothing could be saved (a failure is shown in a message box).
QString SaveReportAs(QWidget* parent, const SavableReport& report);

// The tip-line text that tells where a saved report went.
QString SavedReportTip(const QString& path);

// The print preview of the printed pages, in the report font, on the preview's printer.
void PreviewReport(QWidget* parent, const SavableReport& report);

}  // namespace quorvel::gui
