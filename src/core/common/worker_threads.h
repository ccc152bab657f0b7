#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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

// Runs task(i) for every i in [0, count) on up to `threads` threads at once: the calling thread and
// the program's worker threads, which start on first use and then wait for work. Each task goes to
// whichever of them comes to it first, so a worker that the system keeps waiting for a processor holds
// up no task it has not begun, and the calling thread does all of them where no worker comes. Returns
// when every task is done; an exception from a task is passed on from here once all have ended. A task
// that runs tasks of its own does them on its own thread.
void RunTasks(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task);

// Where part `part` of [0, count) cut into `parts` runs of nearly equal length starts (`parts` gives
// the end).
inline std::size_t PartStart(std::size_t count, unsigned parts, std::size_t part)
{
    return count * part / parts;
}

// Cuts the items [0, count) into `parts` runs of nearly equal length and calls work(begin, end, part)
// for each, all at once (through RunTasks); returns when every part is done. `work` must keep what each
// part changes apart from the others.
template <class Work>
void ForEachPart(std::size_t count, unsigned parts, const Work& work)
{
    const unsigned n = parts == 0 ? 1 : parts;
    RunTasks(n, n, [&](std::size_t part) {
        work(PartStart(count, n, part), PartStart(count, n, part + 1), static_cast<unsigned>(part));
    });
}

}  // namespace quorvel
