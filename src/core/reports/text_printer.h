#pragma once

#include <string>
#include <vector>

#include "core/reports/printer.h"

namespace quorvel {

// A printer that writes plain text: each line is one unit high, a page break is a line holding a form
// feed, bold is not shown and trailing blanks are dropped. Used by the command line and the tests.
class TextPrinter : public Printer {
public:
    bool BeginDocument() override;
    void PrintLine(const std::vector<TextPiece>& pieces) override;
    double Position() const override { return position_; }
    void SetPosition(double position) override { position_ = position; }
    void NewPage() override;
    void EndDocument() override { ended_ = true; }
    void ExpectLines(std::size_t lines) override;

    // The lines printed, without their newlines.
    std::vector<std::string> lines() const;
    std::size_t lineCount() const { return lineEnds_.size(); }
    // Every line followed by a newline.
    const std::string& Text() const { return text_; }
    bool ended() const { return ended_; }

    // Joins the pieces of one line the way the text printer lays them out.
    static std::string LayOut(const std::vector<TextPiece>& pieces);

private:
    std::string text_;
    std::vector<std::size_t> lineEnds_;  // where each line's newline is in text_
    double position_ = 0;
    bool ended_ = false;
};

}  // namespace quorvel
