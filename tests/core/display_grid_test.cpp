#include "core/reports/display_grid.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DisplayGridTest, RowsForThePlayerCount)
{
    const std::pair<int, int> cases[] = {{0, 13}, {2, 13}, {3, 13}, {4, 14}, {10, 32}, {12, 38}};
    for (const auto& [players, rows] : cases) {
        EXPECT_EQ(DisplayGrid(players).RowCount(), rows) << players << " players";
    }
}

TEST(DisplayGridTest, HeadingsAndCells)
{
    DisplayGrid grid(2);
    const char* headings[] = {"GR", "NT", "PLAYER", "GR", "HC", "NT"};
    for (int column = 0; column < kGridColumns; ++column) {
        EXPECT_EQ(grid.Cell(0, column), headings[column]);
    }
    EXPECT_EQ(grid.LastUsedRow(), 0);
    grid.SetCell(3, kPlayerColumn, " ANNE");
    grid.SetCell(1, 6, "off the grid");
    grid.SetCell(-1, 0, "off the grid");
    EXPECT_EQ(grid.Cell(3, 2), " ANNE");
    EXPECT_EQ(grid.LastUsedRow(), 3);
    EXPECT_EQ(grid.RowCount(), 13);
    grid.SetCaption("Gross Sort - ");
    EXPECT_EQ(grid.caption(), "Gross Sort - ");
}

TEST(DisplayGridTest, CellPastTheLastRowAppendsRows)
{
    DisplayGrid grid(2);
    grid.SetCell(20, kPlayerColumn, " HOLE 18 WINNER");
    EXPECT_EQ(grid.RowCount(), 21);
    EXPECT_EQ(grid.Cell(20, kPlayerColumn), " HOLE 18 WINNER");
    EXPECT_EQ(grid.LastUsedRow(), 20);
    for (int row = 13; row < 20; ++row) {
        EXPECT_EQ(grid.Row(row), (std::array<std::string, kGridColumns>{})) << "row " << row;
    }
    grid.SetCell(5, kGrossColumn, "72");
    EXPECT_EQ(grid.RowCount(), 21) << "a row inside the grid adds none";
}

}  // namespace
}  // namespace quorvel
