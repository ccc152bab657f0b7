#include "core/reports/text_printer.h"

namespace quorvel {

bool TextPrinter::BeginDocument()
{
    lines_.clear();
    ended_ = false;
    return true;
}

std::string TextPrinter::LayOut(const std::vector<TextPiece>& pieces)
{
    std::string line;
    for (const auto& piece : pieces) {
        const auto start = static_cast<std::size_t>(PieceStart(piece, static_cast<int>(line.size())));
        line.append(start - line.size(), ' ');
        line += piece.text;
    }
    const auto end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}

void TextPrinter::PrintLine(const std::vector<TextPiece>& pieces)
{
    lines_.push_back(LayOut(pieces));
    position_ += 1;
}

void TextPrinter::NewPage()
{
    lines_.emplace_back("\f");
    position_ = 0;
}

std::string TextPrinter::Text() const
{
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace quorvel
