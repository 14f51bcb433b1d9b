#pragma once
// The request threads: a kept-alive connection holds its thread while it lasts, and a client
// that sends its request a byte at a time holds it as long. With a fixed pool such clients take
// every thread and starve the rest; this pool keeps `ready` threads and starts more, up to
// `most`, whenever every thread is taken.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zorvik::scores {

class GrowingPool final : public httplib::TaskQueue {
public:
    GrowingPool(std::size_t ready, std::size_t most);
    ~GrowingPool() override;

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

    std::size_t threads() const;

private:
    void work();

    const std::size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace zorvik::scores
