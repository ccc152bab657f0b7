#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/printer.h"

namespace quorvel {

inline constexpr double kPageTop = 3;
// A page check starts a new page when the position has passed this.
inline constexpr double kPageBreakAfter = 54;
inline constexpr double kGroupTotalsPageBreakAfter = 53;  // the Standard and Best Ball group totals

// One run of a report on the printer: the bold state, the column headings that come back after every
// page break, and the page check.
class PrintJob {
public:
    explicit PrintJob(Printer& printer) : printer_(printer) {}

    // Printer and font choice, then position 3. False when cancelled: print nothing more, not even End().
    bool Begin();

    // The usual start of a report after Begin(): in bold the title line and the heading lines, which
    // also become the repeated headings; bold off.
    void PrintTitleAndHeadings(std::string_view titleLine, std::vector<std::string> headings);
    void PrintTitle(std::string_view titleLine);  // in bold; bold stays on
    // The repeated headings (a report whose later pages have other headings sets them here).
    void SetHeadings(std::vector<std::string> headings) { headings_ = std::move(headings); }
    const std::vector<std::string>& headings() const { return headings_; }
    // Bold on, the heading lines, bold off.
    void PrintHeadings();

    void SetBold(bool on) { bold_ = on; }
    // The program's SetPrintBold: 1 switches bold on, any other value off.
    void SetPrintBold(int on) { SetBold(on == 1); }
    bool bold() const { return bold_; }

    void Print(const PrintLineView& line);
    void Print(const PrintLine& line) { Print(line.View()); }
    void Print(std::string_view text) { Print(PrintLine(text)); }
    void PrintEmptyLine() { Print(PrintLine()); }

    // When the position has passed `threshold`: a new page at position 3 with the headings again
    // (not the title line).
    void PageCheck(double threshold = kPageBreakAfter);
    // Print, then the page check: what most report lines do.
    void PrintChecked(const PrintLineView& line, double threshold = kPageBreakAfter);
    void PrintChecked(const PrintLine& line, double threshold = kPageBreakAfter)
    {
        PrintChecked(line.View(), threshold);
    }
    // The same for a line laid out beforehand for a printer that prints plain text (see
    // Printer::PrintsPlainText), with the bold state the line left switched.
    void PrintLaidOutChecked(std::string_view line, std::optional<bool> finalBold,
                             double threshold = kPageBreakAfter);

    void End() { printer_.EndDocument(); }

    Printer& printer() { return printer_; }

private:
    Printer& printer_;
    std::vector<TextPiece> pieces_;  // the line being printed, as views of its text
    std::vector<std::string> headings_;
    bool bold_ = false;
};

}  // namespace quorvel
