#pragma once

#include <string>
#include <vector>

#include "core/reports/printer.h"

namespace quorvel {

// A printer that writes the report as a PDF file in the bundled fixed-pitch font (DejaVu Sans Mono,
// regular and bold, embedded whole). The pages are US Letter with the 60-unit page on the ten inches
// between half-inch margins, and the font at 12 points on lines 12 points apart, six to the inch as on
// a line printer: a line is one unit, as on the text printer, so the pages break where its form feeds
// are. The same report gives the same bytes, on the desktop and on the command line.
class PdfPrinter : public Printer {
public:
    static constexpr double kPageWidth = 612;  // points
    static constexpr double kPageHeight = 792;
    static constexpr double kTopMargin = 36;
    static constexpr double kLeftMargin = 28.8;
    static constexpr double kFontPoints = 12;
    static constexpr double kPageUnits = 60;

    // `title` (Windows-1252) goes into the document's properties.
    explicit PdfPrinter(std::string title = {}) : title_(std::move(title)) {}

    bool BeginDocument() override;
    void PrintLine(const std::vector<TextPiece>& pieces) override;
    double Position() const override { return position_; }
    void SetPosition(double position) override { position_ = position; }
    void NewPage() override;
    void EndDocument() override { ended_ = true; }

    // The pages drawn; a report that ends before its first line has none.
    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool ended() const { return ended_; }
    // The whole PDF file.
    std::string Document() const;

private:
    std::string title_;
    std::vector<std::string> pages_;  // the content stream of each page
    double position_ = 0;
    bool ended_ = false;
};

}  // namespace quorvel
