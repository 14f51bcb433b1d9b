#include "server/http/GrowingPool.hpp"

#include <algorithm>
#include <utility>

namespace zorvik::scores {

GrowingPool::GrowingPool(std::size_t ready, std::size_t most, std::chrono::milliseconds idleLimit)
    : ready_(ready), most_(std::max(ready, most)), idleLimit_(idleLimit) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < ready; ++i) startThread();
}

GrowingPool::~GrowingPool() { shutdown(); }

void GrowingPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // Every thread is taken by a job of its own: one more, so this job never waits for them.
        if (idle_ < jobs_.size() && threads_.size() < most_) startThread();
    }
    wake_.notify_one();
}

void GrowingPool::shutdown() {
    Threads threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
    // No thread ends for want of work once stopping; the last that did has joined the one before.
    std::thread last;
    {
        std::lock_guard lock(mutex_);
        last.swap(lastEnded_);
    }
    if (last.joinable()) last.join();
}

std::size_t GrowingPool::threads() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void GrowingPool::startThread() {
    // The thread's first step takes the lock, so it sees its own place in the list filled in.
    const Threads::iterator self = threads_.emplace(threads_.end());
    *self = std::thread([this, self] { work(self); });
}

void GrowingPool::work(Threads::iterator self) {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        const bool woken = wake_.wait_for(lock, idleLimit_, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (!woken && threads_.size() > ready_) {
            // Nothing to do for a while, and more threads than the pool keeps ready: end, and
            // join the one that ended before, which has given up the lock for good.
            std::thread before = std::exchange(lastEnded_, std::move(*self));
            threads_.erase(self);
            lock.unlock();
            if (before.joinable()) before.join();
            return;
        }
        if (!woken) continue;
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace zorvik::scores
