#pragma once

#include <string_view>

namespace quorvel::cli {

// Output a command builds in memory goes to standard output in one write of the whole text (after
// whatever was printed before it), not a write per line.
void WriteOut(std::string_view text);

// Flushes standard output; 0 when everything printed reached it, else the system's error number of
// the first write that failed (a full disk, say).
int FinishOutput();

}  // namespace quorvel::cli
