/*
 * Exercises the grid behind a report: its starting size, its headings, how writes land and how it
 * grows. Rows and columns count from zero, with row 0 holding the headings. The tests write cells
 * through SetCell or SetCellJoined, then read them back through Cell, Row, LastUsedRow and
 * RowCount. Writes below the last row add rows, while reads off the grid throw.
 */
#include "core/reports/display_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

TEST(DisplayGridTest, RowsForThePlayerCount)
{
    // The expected counts fit 3 * players + 2 with a floor of 13: 4 players give 14 and 10 give
    // 32, while 3 would give 11 and so stay at 13.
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
    // Column 6 and row -1 lie outside the grid. Such writes are dropped without an error, so the
    // last used row stays 3.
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
    // Rows 13 to 19 were created just to reach row 20 and must come out blank.
    for (int row = 13; row < 20; ++row) {
        EXPECT_EQ(grid.Row(row), DisplayGrid::Cells{}) << "row " << row;
    }
    grid.SetCell(5, kGrossColumn, "72");
    EXPECT_EQ(grid.RowCount(), 21) << "a row inside the grid adds none";
}

TEST(DisplayGridTest, CellsReadAsLastWrittenWhileTheGridGrows)
{
    DisplayGrid grid(0);
    grid.SetCell(1, kPlayerColumn, " FIRST");
    grid.SetCell(1, kNetColumn, "68");
    grid.SetCell(1, kPlayerColumn, " SECOND");
    // Writing an empty text erases the 68 written before.
    grid.SetCell(1, kNetColumn, "");
    grid.SetCellJoined(2, kPlayerColumn, {"SUMMARY GROUP ", " 12", ""});
    const DisplayGrid before = grid;
    // Far more text than the grid makes room for at the start.
    const auto longText = [](int row, int column) {
        // Forty copies of the column's letter plus the row number, so a cell that returned another
        // cell's text would be noticed.
        return std::string(40, static_cast<char>('A' + column)) + std::to_string(row);
    };
    for (int row = 3; row <= 40; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            grid.SetCell(row, column, longText(row, column));
        }
    }
    EXPECT_EQ(grid.Cell(1, kPlayerColumn), " SECOND");
    EXPECT_EQ(grid.Cell(1, kNetColumn), "");
    EXPECT_EQ(grid.Cell(2, kPlayerColumn), "SUMMARY GROUP  12");
    for (int row = 3; row <= 40; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            EXPECT_EQ(grid.Cell(row, column), longText(row, column));
        }
    }
    EXPECT_EQ(grid.Cell(0, kPlayerColumn), "PLAYER");
    EXPECT_EQ(before.LastUsedRow(), 2) << "a copy keeps its own cells";
    EXPECT_EQ(before.Cell(2, kPlayerColumn), "SUMMARY GROUP  12");
    EXPECT_THROW(static_cast<void>(grid.Cell(1, kGridColumns)), std::out_of_range);
    // Row 40 is the last one written, which makes 41 the first row outside the grid.
    EXPECT_THROW(static_cast<void>(grid.Cell(41, kPlayerColumn)), std::out_of_range);
}

}  // namespace
}  // namespace quorvel
