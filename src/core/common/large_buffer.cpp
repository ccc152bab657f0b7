#include "core/common/large_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/common/worker_threads.h"

namespace quorvel {
namespace {

constexpr std::uintptr_t kHugePage = kHugePageBytes;

std::size_t InWholeHugePages(std::size_t bytes)
{
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

}  // namespace

void AdviseHugePages(const void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (data != nullptr && last > first) {
        // Advice only: where it is refused the buffer works as before.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

void PopulateInParallel(void* data, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::uint64_t kLeastPerThread = 8 * 1024 * 1024;
    const unsigned threads = ThreadsFor(bytes, kLeastPerThread);
    if (data == nullptr || threads < 2) {
        return;
    }
    // Whole pages inside the buffer, cut at huge-page boundaries so that no two threads share one.
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last <= first) {
        return;
    }
    const std::uintptr_t share = ((last - first) / threads + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t shares = static_cast<std::size_t>((last - first + share - 1) / share);
    RunTasks(shares, threads, [&](std::size_t k) {
        const std::uintptr_t from = first + k * share;
        const std::uintptr_t to = std::min(last, from + share);
        // Populating only backs the pages; it neither reads nor writes what they hold. A refusal (an
        // older system) leaves the pages to be backed on first touch.
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
#else
    (void)data;
    (void)bytes;
#endif
}

void* AllocateLargeBuffer(std::size_t bytes)
{
    if (bytes < kLargeBufferBytes) {
        return ::operator new(bytes);
    }
    const std::size_t length = InWholeHugePages(bytes);
    // The system maps memory on any 4 KB boundary: one huge page more makes room to start on a huge
    // page's, and what lies before and after is given back at once.
    void* mapped =
        ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto from = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (from + kHugePage - 1) & ~(kHugePage - 1);
    if (start > from) {
        ::munmap(mapped, start - from);
    }
    if (const std::uintptr_t end = from + length + kHugePage; end > start + length) {
        ::munmap(reinterpret_cast<void*>(start + length), end - start - length);
    }
    void* data = reinterpret_cast<void*>(start);
    AdviseHugePages(data, length);
    return data;
}

void FreeLargeBuffer(void* data, std::size_t bytes)
{
    if (bytes < kLargeBufferBytes) {
        ::operator delete(data);
        return;
    }
    ::munmap(data, InWholeHugePages(bytes));
}

}  // namespace quorvel
