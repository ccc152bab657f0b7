#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "cli/cli_context.h"
#include "core/reports/display_grid.h"
#include "core/reports/printer.h"
#include "core/reports/report_file.h"

namespace quorvel::cli {

// The files a command saves a report in (empty: not asked for).
struct ReportFiles {
    std::string pdf;
    std::string csv;
    std::string html;

    bool any() const { return !pdf.empty() || !csv.empty() || !html.empty(); }
};

// Adds --pdf FILE and --html FILE to a command, and --csv FILE when `csv` is given (a command with a
// --csv of its own adds that itself). Returns the options added, for excludes().
std::vector<CLI::Option*> AddReportFileOptions(CLI::App& command, ReportFiles& files, bool csv = true);

// Writes `content` to the file atomically and prints its full path on standard output; refuses on
// stderr when it cannot.
void SaveReport(CliContext& context, const std::string& file, std::string_view content);

// Runs `print` on a PDF printer titled `title` and saves the pages; refuses when the report printed no
// page (no players, or no game for the handicap report) or `print` returned false.
void SavePdf(CliContext& context, const std::string& file, const std::string& title,
             const std::function<bool(Printer&)>& print);

// Saves the grid as CSV and HTML, as `files` asks.
void SaveGridFiles(CliContext& context, const ReportFiles& files, const DisplayGrid& grid);

}  // namespace quorvel::cli
