#include "core/reports/display_grid.h"

#include <algorithm>
#include <stdexcept>

#include "core/common/large_buffer.h"

namespace quorvel {
namespace {

// The room made for the text at once, per row: more than the rows of a report take on average (a name
// cell is 28 bytes, but the blank rows between groups and below the report hold none), so that the
// text is not moved as it grows. Room that is never written takes no memory.
constexpr std::size_t kTextBytesPerRow = 32;

}  // namespace

DisplayGrid::DisplayGrid(int playerCount) : rowCount_(std::max(13, 3 * std::max(playerCount, 0) + 2))
{
    // Room for the rows a report usually writes, so that they are never moved; memory is taken only as
    // rows are written.
    rows_.reserve(static_cast<std::size_t>(rowCount_));
    text_.reserve(static_cast<std::size_t>(rowCount_) * kTextBytesPerRow);
    // The grid of a large field fills megabytes, which cost less to take in huge pages.
    AdviseHugePages(rows_.data(), rows_.capacity() * sizeof(RowSpans));
    AdviseHugePages(text_.data(), text_.capacity());
    rows_.resize(1);
    for (int column = 0; column < kGridColumns; ++column) {
        SetCell(0, column, kGridHeadings[static_cast<std::size_t>(column)]);
    }
}

void DisplayGrid::SetCell(int row, int column, std::string_view text)
{
    SetCellJoined(row, column, {text});
}

void DisplayGrid::SetCellJoined(int row, int column, std::initializer_list<std::string_view> pieces)
{
    if (row < 0 || column < 0 || column >= kGridColumns) {
        return;
    }
    if (row >= static_cast<int>(rows_.size())) {
        rows_.resize(static_cast<std::size_t>(row) + 1);
        rowCount_ = std::max(rowCount_, row + 1);
    }
    const std::size_t start = text_.size();
    for (const std::string_view piece : pieces) {
        text_ += piece;
    }
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = {
        static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text_.size() - start)};
}

std::string_view DisplayGrid::Cell(int row, int column) const
{
    if (column < 0 || column >= kGridColumns) {
        throw std::out_of_range("no such column of the display grid");
    }
    const RowSpans* spans = Spans(row);
    return spans != nullptr ? Text((*spans)[static_cast<std::size_t>(column)]) : std::string_view();
}

int DisplayGrid::LastUsedRow() const
{
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 1; --row) {
        const RowSpans& spans = rows_[static_cast<std::size_t>(row)];
        if (std::any_of(spans.begin(), spans.end(), [](const CellSpan& cell) { return cell.size != 0; })) {
            return row;
        }
    }
    return 0;
}

}  // namespace quorvel
