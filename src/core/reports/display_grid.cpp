#include "core/reports/display_grid.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {
namespace {

const DisplayGrid::Cells kEmptyRow{};

}  // namespace

DisplayGrid::DisplayGrid(int playerCount) : rowCount_(std::max(13, 3 * std::max(playerCount, 0) + 2))
{
    // Room for the rows a report usually writes, so that they are never moved; memory is taken only as
    // rows are written.
    rows_.reserve(static_cast<std::size_t>(rowCount_));
    rows_.resize(1);
    for (int column = 0; column < kGridColumns; ++column) {
        rows_[0][static_cast<std::size_t>(column)] = kGridHeadings[static_cast<std::size_t>(column)];
    }
}

void DisplayGrid::SetCell(int row, int column, std::string text)
{
    if (row < 0 || column < 0 || column >= kGridColumns) {
        return;
    }
    if (row >= static_cast<int>(rows_.size())) {
        rows_.resize(static_cast<std::size_t>(row) + 1);
        rowCount_ = std::max(rowCount_, row + 1);
    }
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

const DisplayGrid::Cells& DisplayGrid::Row(int row) const
{
    if (row < 0 || row >= rowCount_) {
        throw std::out_of_range("no such row of the display grid");
    }
    return row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)] : kEmptyRow;
}

const std::string& DisplayGrid::Cell(int row, int column) const
{
    return Row(row).at(static_cast<std::size_t>(column));
}

int DisplayGrid::LastUsedRow() const
{
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 1; --row) {
        const auto& cells = rows_[static_cast<std::size_t>(row)];
        if (std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); })) {
            return row;
        }
    }
    return 0;
}

}  // namespace quorvel
