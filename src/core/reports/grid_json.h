#pragma once

#include <string>

#include "core/reports/display_grid.h"
#include "core/reports/text_blocks.h"

namespace quorvel {

// The display grid as the command line's --grid writes it, indented by two:
// {"caption": TEXT, "heading": [6 texts], "rows": [[6 texts], ...]} with the rows from 1 to the last
// one holding text. Texts are UTF-8; quotes, backslashes and control characters are escaped.
std::string GridJson(const DisplayGrid& grid);
// The same text handed to `sink` a block at a time, for a grid too large to hold its text whole.
void WriteGridJson(const DisplayGrid& grid, const TextSink& sink);

}  // namespace quorvel
