#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/large_buffer.h"
#include "core/reports/printer.h"

namespace quorvel {

// Appends one line laid out as the text printer prints it: each piece at its column, or directly after
// the text before it where that reaches further, and no blanks at the end. Bold is not shown.
void AppendPlainLine(std::string& out, const std::vector<TextPiece>& pieces);
void AppendPlainLine(std::string& out, const PrintLineView& line);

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
    std::string_view Text() const { return text_; }
    bool ended() const { return ended_; }

    bool PrintsPlainText() const override { return true; }
    void PrintLaidOut(std::string_view line) override;

    // Joins the pieces of one line the way the text printer lays them out.
    static std::string LayOut(const std::vector<TextPiece>& pieces);

private:
    // The text of a listing of thousands of players is megabytes: it lies in huge pages from its first
    // byte (see LargeBufferAllocator).
    std::basic_string<char, std::char_traits<char>, LargeBufferAllocator<char>> text_;
    std::vector<std::size_t> lineEnds_;  // where each line's newline is in text_
    double position_ = 0;
    bool ended_ = false;
};

}  // namespace quorvel
