#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/competitions/report_context.h"
#include "core/reports/print_job.h"

namespace quorvel {

// Where a report's lines go: the display grid with its running row counter, or the print job.
class ReportWriter {
public:
    explicit ReportWriter(ReportContext& context) : context_(context) {}

    // Display mode: sets the caption. Print mode: starts the job and prints the title line and the
    // headings (which come back after each page break). False when the printer choice was cancelled:
    // the report then ends without printing.
    bool Open(const std::string& caption, std::string_view titleLine, std::vector<std::string> headings);
    // The same without the title and headings, for a report that prints them itself (once per block).
    bool Start(const std::string& caption);

    bool display() const { return context_.display(); }

    // Display mode: the next row of the grid, and an empty row skipped.
    int NextRow() { return ++row_; }
    void SkipRow() { ++row_; }
    void SetCell(int row, int column, std::string_view text) { context_.grid->SetCell(row, column, text); }
    void SetCellJoined(int row, int column, std::initializer_list<std::string_view> pieces)
    {
        context_.grid->SetCellJoined(row, column, pieces);
    }

    PrintJob& job() { return *job_; }

    // An empty row or an empty printed line (with its page check) between groups.
    void Separate(double threshold = kPageBreakAfter);
    // The same without the page check, for the reports whose next line checks the page.
    void Space();

    // Print mode: ends the document.
    void Close();

private:
    ReportContext& context_;
    std::optional<PrintJob> job_;
    int row_ = 0;
};

// A report needs the grid in display mode and the printer in print mode.
Status CheckOutput(const ReportContext& context);

}  // namespace quorvel
