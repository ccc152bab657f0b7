#pragma once

#include <string_view>

namespace quorvel::cli {

// Output a command builds in memory goes to standard output in one write of the whole text (after
// whatever was printed before it), not a write per line.
void WriteOut(std::string_view text);

}  // namespace quorvel::cli
