#include "core/common/worker_threads.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// Whether this thread is running a task of RunTasks: the tasks a task runs are done on its own thread.
thread_local bool insideTask = false;

// The worker threads of RunTasks: one job at a time, whose tasks the threads and the caller take in
// turn under the lock (a job has a few dozen tasks, each of them long).
class WorkerPool {
public:
    ~WorkerPool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }  // the threads end and join here

    void Run(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task)
    {
        const std::lock_guard oneJob(jobMutex_);
        std::unique_lock lock(mutex_);
        StartThreads(threads - 1);
        task_ = &task;
        count_ = count;
        next_ = 0;
        finished_ = 0;
        helpers_ = 0;
        wantedHelpers_ = threads - 1;
        failure_ = nullptr;
        lock.unlock();
        wake_.notify_all();
        lock.lock();
        DoTasks(lock);
        done_.wait(lock, [&] { return finished_ == count_; });
        task_ = nullptr;
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    void StartThreads(unsigned wanted)
    {
        while (threads_.size() < wanted) {
            threads_.emplace_back([this] { Serve(); });
        }
    }

    // Takes the job's tasks until none is left; the lock is held between tasks.
    void DoTasks(std::unique_lock<std::mutex>& lock)
    {
        insideTask = true;
        while (task_ != nullptr && next_ < count_) {
            const std::size_t i = next_++;
            const auto* task = task_;
            lock.unlock();
            std::exception_ptr failure;
            try {
                (*task)(i);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && !failure_) {
                failure_ = failure;
            }
            if (++finished_ == count_) {
                done_.notify_all();
            }
        }
        insideTask = false;
    }

    void Serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] {
                return stopping_ || (task_ != nullptr && next_ < count_ && helpers_ < wantedHelpers_);
            });
            if (stopping_) {
                return;
            }
            ++helpers_;
            DoTasks(lock);
        }
    }

    std::mutex jobMutex_;  // held by the caller of a job throughout
    std::mutex mutex_;     // everything below
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    unsigned helpers_ = 0;  // workers that joined the job
    unsigned wantedHelpers_ = 0;
    std::exception_ptr failure_;  // the first exception of a task
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so the threads end before the rest goes
};

}  // namespace

void RunTasks(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task)
{
    if (count == 0) {
        return;
    }
    const unsigned wanted = std::clamp<unsigned>(threads, 1, kMostWorkerThreads);
    if (wanted == 1 || count == 1 || insideTask) {
        for (std::size_t i = 0; i < count; ++i) {
            task(i);
        }
        return;
    }
    static WorkerPool pool;
    pool.Run(count, wanted, task);
}

}  // namespace quorvel
