#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <thread>
#include <vector>

#include "core/common/worker_threads.h"

namespace quorvel {

// std::stable_sort of [first, last) with `less`, on several threads when the range is long: the
// range is cut into parts that are sorted at once, and neighbouring parts are then merged, pairs at
// once, until one is left. A merge takes from the left part first among equals, so the order is
// exactly that of std::stable_sort, whatever the number of threads.
template <class RandomIt, class Less>
void StableSortInParallel(RandomIt first, RandomIt last, Less less)
{
    constexpr std::uint64_t kLeastAThread = 4096;
    const auto count = static_cast<std::size_t>(last - first);
    const unsigned parts = ThreadsFor(count, kLeastAThread);
    if (parts < 2) {
        std::stable_sort(first, last, less);
        return;
    }
    ForEachPart(count, parts, [&](std::size_t begin, std::size_t end, unsigned) {
        std::stable_sort(first + static_cast<std::ptrdiff_t>(begin), first + static_cast<std::ptrdiff_t>(end),
                         less);
    });
    std::vector<std::size_t> bounds;  // where each part starts, as ForEachPart cut them, and the end
    for (unsigned part = 0; part <= parts; ++part) {
        bounds.push_back(count * part / parts);
    }
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged;
        std::vector<std::jthread> merges;
        for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
            merged.push_back(bounds[i]);
            if (i + 2 < bounds.size()) {
                const auto at = [&](std::size_t k) { return first + static_cast<std::ptrdiff_t>(bounds[k]); };
                merges.emplace_back([=] { std::inplace_merge(at(i), at(i + 1), at(i + 2), less); });
            }
        }
        merged.push_back(count);
        merges.clear();  // the merges of this round end here
        bounds = std::move(merged);
    }
}

}  // namespace quorvel
