#include "core/reports/text_printer.h"

#include "core/common/large_buffer.h"

namespace quorvel {
namespace {

// Appends the laid-out line to `out` (a string), which may hold earlier lines; `textOf(piece)` is a
// piece's text.
template <class Out, class Pieces, class TextOf>
void AppendLaidOut(Out& out, const Pieces& pieces, const TextOf& textOf)
{
    const std::size_t lineStart = out.size();
    for (const auto& piece : pieces) {
        const int used = static_cast<int>(out.size() - lineStart);
        const auto start = lineStart + static_cast<std::size_t>(PieceStart(piece.column, used));
        out.append(start - out.size(), ' ');
        out += textOf(piece);
    }
    std::size_t end = out.size();
    while (end > lineStart && out[end - 1] == ' ') {
        --end;
    }
    out.resize(end);
}

std::string_view TextOfPiece(const TextPiece& piece)
{
    return piece.text;
}

}  // namespace

void AppendPlainLine(std::string& out, const std::vector<TextPiece>& pieces)
{
    AppendLaidOut(out, pieces, TextOfPiece);
}

void AppendPlainLine(std::string& out, const PrintLineView& line)
{
    AppendLaidOut(out, line.pieces, [&line](const PrintLine::Piece& piece) { return line.TextOf(piece); });
}

bool TextPrinter::BeginDocument()
{
    text_.clear();
    lineEnds_.clear();
    ended_ = false;
    return true;
}

void TextPrinter::ExpectLines(std::size_t lines)
{
    // Room for lines of a listing's length, so that the text of a large report is neither copied as
    // it grows nor laid on pages faulted in one by one. Room not used is never touched.
    constexpr std::size_t kRoomALine = 100;
    text_.reserve(text_.size() + lines * kRoomALine);
    lineEnds_.reserve(lineEnds_.size() + lines);
}

std::string TextPrinter::LayOut(const std::vector<TextPiece>& pieces)
{
    std::string line;
    AppendPlainLine(line, pieces);
    return line;
}

void TextPrinter::PrintLine(const std::vector<TextPiece>& pieces)
{
    AppendLaidOut(text_, pieces, TextOfPiece);
    lineEnds_.push_back(text_.size());
    text_ += '\n';
    position_ += 1;
}

void TextPrinter::PrintLaidOut(std::string_view line)
{
    text_ += line;
    lineEnds_.push_back(text_.size());
    text_ += '\n';
    position_ += 1;
}

void TextPrinter::NewPage()
{
    text_ += '\f';
    lineEnds_.push_back(text_.size());
    text_ += '\n';
    position_ = 0;
}

std::vector<std::string> TextPrinter::lines() const
{
    std::vector<std::string> lines;
    lines.reserve(lineEnds_.size());
    std::size_t start = 0;
    for (const auto end : lineEnds_) {
        lines.emplace_back(text_.data() + start, end - start);
        start = end + 1;
    }
    return lines;
}

}  // namespace quorvel
