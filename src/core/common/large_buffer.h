#pragma once

#include <cstddef>

namespace quorvel {

// Two ways to make a large buffer that is about to be filled (the records of a competition of
// thousands of players) cheaper to fill. Both are requests to the system: where one is refused, or the
// buffer is small, the buffer works as before, and its content is never changed.

// Asks for huge pages: one page fault per 2 MB instead of one per 4 KB. Only the whole huge pages
// inside the buffer are affected.
void AdviseHugePages(const void* data, std::size_t bytes);

// Has the system back the buffer's pages now, several processors at once. A fresh page is cleared by
// the system when it is first touched, and for tens of megabytes that clearing takes longer than
// filling the buffer; shared between threads it costs a fraction of that. For buffers of several
// megabytes only: below that, starting the threads costs more than it saves.
void PopulateInParallel(void* data, std::size_t bytes);

}  // namespace quorvel
