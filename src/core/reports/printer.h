#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/number_fields.h"

namespace quorvel {

// One piece of a printed line: text (Windows-1252 bytes) starting at a character column, in bold or not.
// The text is the line's own: a printer reads it while it prints the line and keeps no reference to it.
struct TextPiece {
    int column = 0;  // 1 = the left margin; 0 = directly after the previous piece
    std::string_view text;
    bool bold = false;
};

// Where a piece starts on its line (0 = the left margin) when `used` characters are there already: at its
// own column, or directly after the text before it when that reaches further.
inline int PieceStart(int column, int used)
{
    return std::max(column > 0 ? column - 1 : 0, used);
}
inline int PieceStart(const TextPiece& piece, int used)
{
    return PieceStart(piece.column, used);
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

    // A hint before a report of some `lines` lines (a listing of thousands of players): a printer
    // that keeps its text may make room for all of it at once.
    virtual void ExpectLines(std::size_t lines) { (void)lines; }

    // Whether the printer shows nothing of a line but its characters in their columns (no bold): it
    // then takes lines laid out beforehand (AppendPlainLine in text_printer.h), which a long listing
    // does on several threads at once.
    virtual bool PrintsPlainText() const { return false; }
    // Prints a line laid out by AppendPlainLine and ends it; for a printer that prints plain text.
    virtual void PrintLaidOut(std::string_view line) { PrintLine({{0, line, false}}); }
};

struct PrintLineView;

// A line under construction. Pieces take the bold state last switched on the line; before the first
// switch they take the job's bold state at the moment the line is printed. Text added directly after a
// piece of the same bold state joins that piece, so a line of eighteen hole scores is one piece, not
// eighteen, on its way to the printer.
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

    // Empties the line for the next one; the room it took stays, so a report that prints its lines
    // through one PrintLine allocates that room once.
    PrintLine& Clear()
    {
        text_.clear();
        pieces_.clear();
        bold_.reset();
        return *this;
    }

    PrintLine& Bold(bool on)
    {
        bold_ = on;
        return *this;
    }
    // Text directly after what the line already holds.
    PrintLine& Text(std::string_view text)
    {
        ContinuePiece();
        return Add(text);
    }
    // A whole number right-aligned in `width` characters directly after what the line holds (see
    // FormatNumberField).
    PrintLine& Number(long value, int width)
    {
        ContinuePiece();
        AppendNumberField(text_, value, width);
        return Grown();
    }
    // Text starting at a character column (1 = the left margin).
    PrintLine& At(int column, std::string_view text)
    {
        StartPiece(column);
        return Add(text);
    }
    // What follows starts at a character column.
    PrintLine& At(int column) { return At(column, {}); }
    // Text cut or blank-padded to `width` characters, starting at a character column (0 = directly
    // after what the line holds): a name in its field.
    PrintLine& FieldAt(int column, std::string_view text, std::size_t width)
    {
        if (column > 0) {
            StartPiece(column);
        } else {
            ContinuePiece();
        }
        const std::string_view kept = text.substr(0, std::min(text.size(), width));
        text_ += kept;
        text_.append(width - kept.size(), ' ');
        return Grown();
    }

    const std::vector<Piece>& pieces() const { return pieces_; }
    std::string_view TextOf(const Piece& piece) const
    {
        return std::string_view(text_).substr(piece.begin, piece.size);
    }
    // The bold state the line leaves switched (none when it never switches).
    std::optional<bool> finalBold() const { return bold_; }

    PrintLineView View() const;

private:
    // A new piece at the end of the text (its size still 0).
    void StartPiece(int column)
    {
        if (pieces_.empty()) {
            pieces_.reserve(kTypicalPieces);
            text_.reserve(kTypicalLength);
        }
        pieces_.push_back({column, static_cast<std::uint32_t>(text_.size()), 0, bold_});
    }
    // The last piece goes on when its bold state is the line's; otherwise a new piece starts there.
    void ContinuePiece()
    {
        if (pieces_.empty() || pieces_.back().bold != bold_) {
            StartPiece(0);
        }
    }
    PrintLine& Add(std::string_view text)
    {
        text_ += text;
        return Grown();
    }
    // The last piece reaches to the end of the text.
    PrintLine& Grown()
    {
        pieces_.back().size = static_cast<std::uint32_t>(text_.size() - pieces_.back().begin);
        return *this;
    }

    // A score line has a few pieces and some 80 characters: room for them at once.
    static constexpr std::size_t kTypicalPieces = 8;
    static constexpr std::size_t kTypicalLength = 96;

    std::string text_;
    std::vector<Piece> pieces_;
    std::optional<bool> bold_;
};

// A printed line as a print job reads it: its pieces, with their places in its text, and the bold
// state it leaves switched. A PrintLine gives one of itself; lines kept for printing later give theirs.
struct PrintLineView {
    std::span<const PrintLine::Piece> pieces;
    std::string_view text;  // the pieces' text: piece.begin counts from here
    std::optional<bool> finalBold;

    std::string_view TextOf(const PrintLine::Piece& piece) const
    {
        return text.substr(piece.begin, piece.size);
    }
};

inline PrintLineView PrintLine::View() const
{
    return {pieces_, text_, bold_};
}

}  // namespace quorvel
