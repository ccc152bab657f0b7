#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

// Work cut into blocks that worker threads do at once while the calling thread fills the next
// blocks and takes the finished ones in the order it handed them in: so the dump of a large file
// formats its records on several cores and still writes them in file order. A few blocks per worker
// are in flight, each reused once taken, so memory stays the same however long the file. Without
// workers the caller does each block's work itself as it hands the block in; with workers it does the
// work of the oldest block itself when no worker has begun it by the time it is wanted.
template <class Block>
class OrderedBlocks {
public:
    using Step = std::function<void(Block&)>;

    // `work` runs on the workers, `take` on the calling thread.
    OrderedBlocks(std::size_t workers, Step work, Step take) : work_(std::move(work)), take_(std::move(take))
    {
        const std::size_t slots = workers == 0 ? 1 : 3 * workers;
        for (std::size_t i = 0; i < slots; ++i) {
            slots_.push_back(std::make_unique<Slot>());
        }
        for (std::size_t i = 0; i < workers; ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    }

    ~OrderedBlocks()
    {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        workReady_.notify_all();
    }  // the workers finish their blocks and end; their threads join here

    OrderedBlocks(const OrderedBlocks&) = delete;
    OrderedBlocks& operator=(const OrderedBlocks&) = delete;

    // The block to fill next; where it is still in flight, it is first waited for and taken.
    Block& Next()
    {
        Slot& slot = SlotOf(handed_);
        if (slot.inFlight) {
            TakeOldest();  // the oldest block in flight is the one in this slot
        }
        return slot.block;
    }

    // Hands in the block that Next gave.
    void Hand()
    {
        Slot& slot = SlotOf(handed_++);
        if (workers_.empty()) {
            work_(slot.block);
            take_(slot.block);
            ++taken_;
            return;
        }
        slot.inFlight = true;
        {
            const std::lock_guard lock(mutex_);
            slot.worked = false;
            queue_.push_back(&slot);
        }
        workReady_.notify_one();
    }

    // Takes every block still in flight, in order.
    void Finish()
    {
        while (taken_ < handed_) {
            TakeOldest();
        }
    }

private:
    // Each slot on cache lines of its own: neighbouring slots are written by different threads.
    struct alignas(128) Slot {
        Block block;
        bool inFlight = false;  // handed in and not yet taken (the calling thread's own flag)
        bool worked = false;    // under the mutex
    };

    Slot& SlotOf(std::size_t blockIndex) { return *slots_[blockIndex % slots_.size()]; }

    void TakeOldest()
    {
        Slot& slot = SlotOf(taken_++);
        {
            std::unique_lock lock(mutex_);
            if (!slot.worked && !queue_.empty() && queue_.front() == &slot) {
                // No worker has begun it (on a busy machine the workers may not have run for a
                // while): the calling thread does it itself rather than wait for them.
                queue_.pop_front();
                lock.unlock();
                work_(slot.block);
                lock.lock();
                slot.worked = true;
            }
            blockWorked_.wait(lock, [&] { return slot.worked; });
        }
        take_(slot.block);
        slot.inFlight = false;
    }

    void Work()
    {
        for (;;) {
            Slot* slot = nullptr;
            {
                std::unique_lock lock(mutex_);
                workReady_.wait(lock, [&] { return closing_ || !queue_.empty(); });
                if (queue_.empty()) {
                    return;
                }
                slot = queue_.front();
                queue_.pop_front();
            }
            work_(slot->block);
            {
                const std::lock_guard lock(mutex_);
                slot->worked = true;
            }
            blockWorked_.notify_one();  // only the calling thread waits for finished blocks
        }
    }

    Step work_;
    Step take_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::size_t handed_ = 0;
    std::size_t taken_ = 0;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable blockWorked_;
    std::deque<Slot*> queue_;
    bool closing_ = false;
    std::vector<std::jthread> workers_;  // last, so the threads end before the rest goes
};

}  // namespace quorvel
