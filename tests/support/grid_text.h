#pragma once

#include <string>

#include "core/reports/display_grid.h"

namespace quorvel::test {

// The display grid as text for golden files: the caption, then rows 0 to the last one holding text,
// cells between bars.
inline std::string GridText(const DisplayGrid& grid)
{
    std::string text = "caption: [" + grid.caption() + "]\n";
    for (int row = 0; row <= grid.LastUsedRow(); ++row) {
        text += std::to_string(row) + ":";
        for (int column = 0; column < kGridColumns; ++column) {
            text += " |";
            text += grid.Cell(row, column);
        }
        text += "|\n";
    }
    return text;
}

}  // namespace quorvel::test
