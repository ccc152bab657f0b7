#pragma once

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace quorvel {

// How many threads the program's work on a large file (reading and decoding a competition, clearing
// its memory, formatting a dump) spreads over: never more than eight, so that a shared machine keeps
// room, and never more than the processors this process may run on.
inline constexpr unsigned kMostWorkerThreads = 8;

// The processors this process may run on (fewer than the machine's where it is pinned, as `taskset`
// does); at least 1.
unsigned UsableProcessors();

// Threads for `amount` of work of which each thread should get at least `leastEach`: from 1 (the
// calling thread alone) to kMostWorkerThreads.
unsigned ThreadsFor(std::uint64_t amount, std::uint64_t leastEach);

// Cuts the items [0, count) into `parts` runs of nearly equal length and calls work(begin, end, part)
// for each, the first on the calling thread and the others on threads of their own, all at once; returns
// when every part is done. `work` must keep what each part changes apart from the others.
template <class Work>
void ForEachPart(std::size_t count, unsigned parts, const Work& work)
{
    const std::size_t n = parts == 0 ? 1 : parts;
    const auto begin = [&](std::size_t part) { return count * part / n; };
    std::vector<std::jthread> others;
    others.reserve(n - 1);
    for (std::size_t part = 1; part < n; ++part) {
        others.emplace_back([&, part] { work(begin(part), begin(part + 1), static_cast<unsigned>(part)); });
    }
    work(begin(0), begin(1), 0U);
}  // the other parts' threads join here

}  // namespace quorvel
