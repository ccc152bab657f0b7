#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int kGridColumns = 6;
inline constexpr std::array<const char*, kGridColumns> kGridHeadings = {"GR", "NT", "PLAYER",
                                                                        "GR", "HC", "NT"};
inline constexpr std::array<int, kGridColumns> kGridColumnTwips = {300, 300, 3380, 480, 380, 480};
inline constexpr int kGridHeadingRowTwips = 265;
inline constexpr int kGridRowTwips = 230;

// By convention: 0 position of a gross ranking, 1 of a net ranking, 2 the player or group, 3 gross,
// 4 handicap, 5 net.
enum GridColumn {
    kGrossPosition = 0,
    kNetPosition = 1,
    kPlayerColumn = 2,
    kGrossColumn = 3,
    kHcColumn = 4,
    kNetColumn = 5
};

// The display grid: six columns, row 0 the headings, rows 1 up for the report, and a caption.
// Cell texts are Windows-1252 bytes like the records.
class DisplayGrid {
public:
    // A row's six cells, read where the grid keeps them: valid until the grid is next written.
    using Cells = std::array<std::string_view, kGridColumns>;

    // max(13, 3 x playerCount + 2) rows to start with, all empty but the headings.
    explicit DisplayGrid(int playerCount);

    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& caption() const { return caption_; }

    int RowCount() const { return rowCount_; }
    // A cell past the last row appends empty rows up to it (a Skins block needs up to 18 rows, and the
    // groups a blank row each, whatever the field size), so nothing a report shows is lost. A cell in no
    // column, or above the headings, is not written.
    void SetCell(int row, int column, std::string_view text);
    // The same for a cell made of pieces (a blank and the name), joined in place. The pieces must not
    // be cells of this grid, which may move as it grows.
    void SetCellJoined(int row, int column, std::initializer_list<std::string_view> pieces);
    // A row or cell outside the grid throws std::out_of_range.
    std::string_view Cell(int row, int column) const;
    Cells Row(int row) const;

    // The last row from 1 up with any text; 0 when the report wrote none.
    int LastUsedRow() const;

    // Every byte the cells were written with, in one piece (a cell written again leaves its old bytes
    // in it too), so that a text form can ask once, of all cells, whether any needs converting or
    // quoting.
    std::string_view WrittenText() const { return text_; }

private:
    // Where a cell's bytes lie in text_ (a grid's text stays far below 4 GB).
    struct CellSpan {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    using RowSpans = std::array<CellSpan, kGridColumns>;

    // The row's cells, or null for an empty row after the last one written.
    const RowSpans* Spans(int row) const;
    std::string_view Text(const CellSpan& cell) const { return {text_.data() + cell.offset, cell.size}; }

    std::string caption_;
    int rowCount_;
    // Every cell's bytes one after another, so that writing a cell of any length is an append into one
    // buffer, not a string of its own (a field of 32,767 players fills some 600,000 cells). A cell
    // written again leaves its old bytes unused.
    std::string text_;
    // The rows up to the last one written; the empty rows after it take no room.
    std::vector<RowSpans> rows_;
};

// Inline: the text forms of a large grid read some 100,000 rows.
inline const DisplayGrid::RowSpans* DisplayGrid::Spans(int row) const
{
    if (row < 0 || row >= rowCount_) {
        throw std::out_of_range("no such row of the display grid");
    }
    return row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

inline DisplayGrid::Cells DisplayGrid::Row(int row) const
{
    const RowSpans* spans = Spans(row);
    if (spans == nullptr) {
        return {};
    }
    const RowSpans& cell = *spans;
    static_assert(kGridColumns == 6, "one text for each column below");
    // Made at once rather than cleared and then filled: the clearing took a quarter of a CSV's time.
    return {Text(cell[0]), Text(cell[1]), Text(cell[2]), Text(cell[3]), Text(cell[4]), Text(cell[5])};
}

}  // namespace quorvel
