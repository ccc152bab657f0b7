#include "core/common/worker_threads.h"

#include <sched.h>

#include <algorithm>

namespace quorvel {

unsigned UsableProcessors()
{
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int count = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
    return static_cast<unsigned>(std::max(count, 1));
}

unsigned ThreadsFor(std::uint64_t amount, std::uint64_t leastEach)
{
    const std::uint64_t worth = leastEach == 0 ? amount : amount / leastEach;
    return static_cast<unsigned>(std::clamp<std::uint64_t>(
        std::min<std::uint64_t>({worth, kMostWorkerThreads, UsableProcessors()}), 1, kMostWorkerThreads));
}

}  // namespace quorvel
