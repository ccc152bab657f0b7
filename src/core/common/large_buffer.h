#pragma once

#include <cstddef>
#include <vector>

namespace quorvel {

// Ways to make a large buffer that is about to be filled (the records of a competition of thousands
// of players) cheaper to fill: fresh memory costs a page fault for every 4 KB first touched, and one
// for every 2 MB in huge pages.

// Two requests to the system for a buffer that exists: where one is refused, or the buffer is small,
// the buffer works as before, and its content is never changed.

// Asks for huge pages: one page fault per 2 MB instead of one per 4 KB. Only the whole huge pages
// inside the buffer are affected.
void AdviseHugePages(const void* data, std::size_t bytes);

// Has the system back the buffer's pages now, several processors at once. A fresh page is cleared by
// the system when it is first touched, and for tens of megabytes that clearing takes longer than
// filling the buffer; shared between threads it costs a fraction of that. For buffers of several
// megabytes only: below that, starting the threads costs more than it saves.
void PopulateInParallel(void* data, std::size_t bytes);

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// From this size a buffer is worth huge pages of its own: one fresh huge page, cleared by the system in
// one go, costs less than the page faults of 64 fresh 4 KB pages.
inline constexpr std::size_t kLargeBufferBytes = std::size_t{256} << 10;

// Memory for a buffer of kLargeBufferBytes and more: it starts on a huge page's boundary and is whole
// huge pages long, all of it advised for huge pages, so that its first and last megabytes too are
// filled without a page fault for every 4 KB (memory from the heap starts anywhere, and the huge pages
// that lie only partly inside a buffer stay small). A smaller buffer comes from the heap as usual.
// Throws std::bad_alloc when the system has no memory left.
void* AllocateLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* data, std::size_t bytes);

// An allocator that takes its memory from AllocateLargeBuffer, for the program's largest vectors.
template <class T>
struct LargeBufferAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T))); }
    void deallocate(T* data, std::size_t n) noexcept { FreeLargeBuffer(data, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBufferAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using LargeVector = std::vector<T, LargeBufferAllocator<T>>;

}  // namespace quorvel
