#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/number_fields.h"

namespace quorvel {

// One piece of a printed line: text (Windows-1252 bytes) starting at a character column, in bold or not.
struct TextPiece {
    int column = 0;  // 1 = the left margin; 0 = directly after the previous piece
    std::string text;
    bool bold = false;
};

// Where a piece starts on its line (0 = the left margin) when `used` characters are there already: at its
// own column, or directly after the text before it when that reaches further.
inline int PieceStart(const TextPiece& piece, int used)
{
    return std::max(piece.column > 0 ? piece.column - 1 : 0, used);
}

// The printer a report writes to. Lines are laid out in character columns of a fixed-pitch font; the
// vertical position is measured on a page 60 units high, and a job starts at position 3.
// Implemented by the text printer below (command line, tests) and by the desktop program's printer.
class Printer {
public:
    virtual ~Printer() = default;

    // Printer and font choice. False when the user cancelled: the report then ends and prints nothing.
    virtual bool BeginDocument() = 0;
    // Prints the pieces and ends the line. A column left of where the line already is places the
    // piece directly after the text before it.
    virtual void PrintLine(const std::vector<TextPiece>& pieces) = 0;
    virtual double Position() const = 0;
    virtual void SetPosition(double position) = 0;
    virtual void NewPage() = 0;
    virtual void EndDocument() = 0;
};

// A line under construction. Pieces take the bold state last switched on the line; before the first
// switch they take the job's bold state at the moment the line is printed.
class PrintLine {
public:
    // A piece's text is its part of the line's one text buffer.
    struct Piece {
        int column = 0;
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::optional<bool> bold;
    };

    PrintLine() = default;
    explicit PrintLine(std::string_view text) { Text(text); }

    PrintLine& Bold(bool on)
    {
        bold_ = on;
        return *this;
    }
    // Text directly after what the line already holds.
    PrintLine& Text(std::string_view text) { return At(0, text); }
    // A whole number right-aligned in `width` characters directly after what the line holds (see
    // FormatNumberField).
    PrintLine& Number(long value, int width)
    {
        const std::size_t begin = StartPiece(0);
        AppendNumberField(text_, value, width);
        pieces_.back().size = static_cast<std::uint32_t>(text_.size() - begin);
        return *this;
    }
    // Text starting at a character column (1 = the left margin).
    PrintLine& At(int column, std::string_view text)
    {
        StartPiece(column);
        text_ += text;
        pieces_.back().size = static_cast<std::uint32_t>(text.size());
        return *this;
    }

    const std::vector<Piece>& pieces() const { return pieces_; }
    std::string_view TextOf(const Piece& piece) const
    {
        return std::string_view(text_).substr(piece.begin, piece.size);
    }
    // The bold state the line leaves switched (none when it never switches).
    std::optional<bool> finalBold() const { return bold_; }

private:
    // A new piece at the end of the text (its size still 0); returns where its text begins.
    std::size_t StartPiece(int column)
    {
        if (pieces_.empty()) {
            pieces_.reserve(kTypicalPieces);
            text_.reserve(kTypicalLength);
        }
        pieces_.push_back({column, static_cast<std::uint32_t>(text_.size()), 0, bold_});
        return text_.size();
    }

    // A score line has a piece per hole and a few more, and some 80 characters: room for them at once.
    static constexpr std::size_t kTypicalPieces = 32;
    static constexpr std::size_t kTypicalLength = 96;

    std::string text_;
    std::vector<Piece> pieces_;
    std::optional<bool> bold_;
};

}  // namespace quorvel
