/*
 * Carries a report's bold state and column headings from line to line and page to page while
 * passing the lines to the printer. Begin() has to succeed before anything is printed.
 */
#include "core/reports/print_job.h"

namespace quorvel {

bool PrintJob::Begin()
{
    if (!printer_.BeginDocument()) {
        return false;
    }
    printer_.SetPosition(kPageTop);
    bold_ = false;
    return true;
}

void PrintJob::PrintTitle(std::string_view titleLine)
{
    SetBold(true);
    Print(titleLine);
}

void PrintJob::PrintTitleAndHeadings(std::string_view titleLine, std::vector<std::string> headings)
{
    headings_ = std::move(headings);
    PrintTitle(titleLine);
    PrintHeadings();
}

void PrintJob::PrintHeadings()
{
    SetBold(true);
    for (const auto& heading : headings_) {
        Print(heading);
    }
    SetBold(false);
}

void PrintJob::Print(const PrintLineView& line)
{
    // The pieces point into the line's text; the vector keeps its room from line to line.
    pieces_.clear();
    for (const auto& piece : line.pieces) {
        pieces_.push_back({piece.column, line.TextOf(piece), piece.bold.value_or(bold_)});
    }
    // Switched only after the pieces are built: a piece without its own bold state prints in the
    // state from before this line.
    if (line.finalBold) {
        bold_ = *line.finalBold;
    }
    printer_.PrintLine(pieces_);
}

void PrintJob::PageCheck(double threshold)
{
    // Position 54 against a threshold of 54 stays on the page; 55 breaks. A break also leaves bold
    // off, since PrintHeadings() ends that way.
    if (printer_.Position() > threshold) {
        printer_.NewPage();
        printer_.SetPosition(kPageTop);
        PrintHeadings();
    }
}

void PrintJob::PrintChecked(const PrintLineView& line, double threshold)
{
    Print(line);
    PageCheck(threshold);
}

void PrintJob::PrintLaidOutChecked(std::string_view line, std::optional<bool> finalBold, double threshold)
{
    if (finalBold) {
        bold_ = *finalBold;
    }
    printer_.PrintLaidOut(line);
    PageCheck(threshold);
}

}  // namespace quorvel
