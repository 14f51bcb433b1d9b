#include "server/http/GrowingPool.hpp"

#include <algorithm>

namespace zorvik::scores {

GrowingPool::GrowingPool(std::size_t ready, std::size_t most) : most_(std::max(ready, most)) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < ready; ++i) threads_.emplace_back([this] { work(); });
}

GrowingPool::~GrowingPool() { shutdown(); }

void GrowingPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // Every thread is taken by a job of its own: one more, so this job never waits for them.
        if (idle_ < jobs_.size() && threads_.size() < most_) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void GrowingPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
}

std::size_t GrowingPool::threads() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void GrowingPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace zorvik::scores
