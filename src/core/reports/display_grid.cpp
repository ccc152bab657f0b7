#include "core/reports/display_grid.h"

#include <algorithm>

namespace quorvel {

DisplayGrid::DisplayGrid(int playerCount)
    : rows_(static_cast<std::size_t>(std::max(13, 3 * std::max(playerCount, 0) + 2)))
{
    for (int column = 0; column < kGridColumns; ++column) {
        rows_[0][static_cast<std::size_t>(column)] = kGridHeadings[static_cast<std::size_t>(column)];
    }
}

void DisplayGrid::SetCell(int row, int column, std::string text)
{
    if (row < 0 || column < 0 || column >= kGridColumns) {
        return;
    }
    if (row >= RowCount()) {
        rows_.resize(static_cast<std::size_t>(row) + 1);
    }
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

const std::string& DisplayGrid::Cell(int row, int column) const
{
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

int DisplayGrid::LastUsedRow() const
{
    for (int row = RowCount() - 1; row >= 1; --row) {
        const auto& cells = rows_[static_cast<std::size_t>(row)];
        if (std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); })) {
            return row;
        }
    }
    return 0;
}

}  // namespace quorvel
