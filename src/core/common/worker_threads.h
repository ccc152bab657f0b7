#pragma once

#include <cstdint>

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

}  // namespace quorvel
