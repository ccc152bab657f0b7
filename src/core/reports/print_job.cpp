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

void PrintJob::Print(const PrintLine& line)
{
    // The pieces of the last line are overwritten, so their texts keep the room they had.
    pieces_.resize(line.pieces().size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const auto& piece = line.pieces()[i];
        pieces_[i].column = piece.column;
        pieces_[i].text.assign(line.TextOf(piece));
        pieces_[i].bold = piece.bold.value_or(bold_);
    }
    if (line.finalBold()) {
        bold_ = *line.finalBold();
    }
    printer_.PrintLine(pieces_);
}

void PrintJob::PageCheck(double threshold)
{
    if (printer_.Position() > threshold) {
        printer_.NewPage();
        printer_.SetPosition(kPageTop);
        PrintHeadings();
    }
}

void PrintJob::PrintChecked(const PrintLine& line, double threshold)
{
    Print(line);
    PageCheck(threshold);
}

}  // namespace quorvel
