#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
        bounds.push_back(PartStart(count, parts, part));
    }
    while (bounds.size() > 2) {
        // Part 2k and part 2k+1 become part k; a last part without a neighbour stays as it is.
        const std::size_t pairs = (bounds.size() - 1) / 2;
        RunTasks(pairs, static_cast<unsigned>(pairs), [&](std::size_t pair) {
            const auto at = [&](std::size_t k) { return first + static_cast<std::ptrdiff_t>(bounds[k]); };
            std::inplace_merge(at(2 * pair), at(2 * pair + 1), at(2 * pair + 2), less);
        });
        std::vector<std::size_t> merged;
        for (std::size_t k = 0; k + 1 < bounds.size(); k += 2) {
            merged.push_back(bounds[k]);
        }
        merged.push_back(count);
        bounds = std::move(merged);
    }
}

}  // namespace quorvel
