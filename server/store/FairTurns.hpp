#pragma once
// A counting semaphore that serves its waiters strictly in the order they came. Under a burst a
// plain mutex or condition variable lets newcomers win again and again while one unlucky thread
// waits for seconds; here a released turn goes straight to the longest waiter.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace zorvik::scores {

class FairTurns {
public:
    explicit FairTurns(std::size_t turns) : free_(turns) {}
    FairTurns(const FairTurns&) = delete;
    FairTurns& operator=(const FairTurns&) = delete;

    void acquire();
    void release();
    // Threads queued in acquire().
    std::size_t waiting() const;

    // Holds one turn for its lifetime.
    class Held {
    public:
        explicit Held(FairTurns& turns) : turns_(turns) { turns_.acquire(); }
        ~Held() { turns_.release(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        FairTurns& turns_;
    };

private:
    struct Waiter {
        std::condition_variable woken;
        bool granted = false;
    };

    mutable std::mutex mutex_;
    std::size_t free_;
    std::deque<Waiter*> queue_;
};

}  // namespace zorvik::scores
