#pragma once

#include <string>

#include "core/reports/display_grid.h"

namespace quorvel {

// The display grid as the command line's --grid writes it, indented by two:
// {"caption": TEXT, "heading": [6 texts], "rows": [[6 texts], ...]} with the rows from 1 to the last
// one holding text. Texts are UTF-8; quotes, backslashes and control characters are escaped.
std::string GridJson(const DisplayGrid& grid);

}  // namespace quorvel
