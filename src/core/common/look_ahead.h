#pragma once

// Reading records in an order of their own (a ranking) without waiting on memory for each.
//
// A competition's records are kilobytes apart, and a listing visits them in ranking order, so each record
// it reaches is far from the one before and the processor would stall on every one. Asking for the bytes
// of the records a few places ahead lets those fetches run while the players before them are worked on.
// A prefetch is a hint: it reads nothing and changes nothing, so the results are the same with or
// without it.

#include <atomic>
#include <cstddef>
#include <iterator>

namespace quorvel {

inline constexpr std::size_t kCacheLineBytes = 64;

// Asks the memory for the bytes of each object, ahead of their use.
template <class... Objects>
void Prefetch(const Objects&... objects)
{
    const auto one = [](const auto& object) {
        const auto* bytes = reinterpret_cast<const char*>(&object);
        for (std::size_t offset = 0; offset < sizeof(object); offset += kCacheLineBytes) {
            __builtin_prefetch(bytes + offset);
        }
        __builtin_prefetch(bytes + sizeof(object) - 1);  // the line the object's end runs into
    };
    (one(objects), ...);
    // A function that does nothing but prefetch looks to the optimiser like one without any effect,
    // and a call of it is dropped where it is not inlined first. This fence emits no instruction; it
    // only marks the function as having an effect, so that the prefetches stay.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// How far ahead a walk over a ranking asks for records: far enough for a fetch to arrive while the
// players between are listed, near enough that what it fetched is still there when it is reached.
inline constexpr std::size_t kRecordsAhead = 8;

// Calls visit(item) for each item in order, and before it ahead(item) for the item `distance` places
// later, where ahead prefetches what visit will read of it.
template <class Items, class Ahead, class Visit>
void VisitLookingAhead(const Items& items, std::size_t distance, Ahead&& ahead, Visit&& visit)
{
    const std::size_t count = std::size(items);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + distance < count) {
            ahead(items[i + distance]);
        }
        visit(items[i]);
    }
}

}  // namespace quorvel
