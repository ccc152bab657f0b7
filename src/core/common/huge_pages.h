#pragma once

#include <cstddef>

namespace quorvel {

// Asks the system to back a large buffer that is about to be filled (the records of a competition of
// thousands of players) with huge pages where it allows that: one page fault per 2 MB instead of one
// per 4 KB. Only the whole huge pages inside the buffer are affected; a small buffer, or a system
// without huge pages, is left as it is.
void AdviseHugePages(const void* data, std::size_t bytes);

}  // namespace quorvel
