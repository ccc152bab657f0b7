#pragma once

#include <string_view>

namespace quorvel::cli {

// Output a command builds in memory goes to standard output in one write of the whole text (after
// whatever was printed before it), not a write per line.
void WriteOut(std::string_view text);
// Record text (Windows-1252, a printed report) as UTF-8, converted and written a block at a time, so
// that a listing of megabytes takes no second copy of itself.
void WriteOutRecordText(std::string_view cp1252);

// Flushes standard output; 0 when everything printed reached it, else the system's error number of
// the first write that failed (a full disk, say).
int FinishOutput();

}  // namespace quorvel::cli
