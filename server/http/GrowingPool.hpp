#pragma once
// The request threads: a kept-alive connection holds its thread while it lasts, and a client
// that sends its request a byte at a time holds it as long. With a fixed pool such clients take
// every thread and starve the rest; this pool keeps `ready` threads and starts more, up to
// `most`, whenever every thread is taken. A thread beyond `ready` that has had nothing to do for
// `idleLimit` ends, so a burst of clients leaves no stacks behind once it is over.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace zorvik::scores {

class GrowingPool final : public httplib::TaskQueue {
public:
    GrowingPool(std::size_t ready, std::size_t most, std::chrono::milliseconds idleLimit);
    ~GrowingPool() override;

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

    // Threads running or waiting for a job (not those that have ended).
    std::size_t threads() const;

private:
    using Threads = std::list<std::thread>;

    // Called with the lock held.
    void startThread();
    void work(Threads::iterator self);

    const std::size_t ready_;
    const std::size_t most_;
    const std::chrono::milliseconds idleLimit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    Threads threads_;
    // The last thread that ended for want of work; the next one to end joins it (so its stack
    // is given back), and shutdown joins the last.
    std::thread lastEnded_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace zorvik::scores
