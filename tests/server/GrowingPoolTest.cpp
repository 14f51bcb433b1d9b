// The request threads grow while every one is held, so a held thread never delays another job.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "server/http/GrowingPool.hpp"

namespace zorvik::scores::testing {
namespace {

using namespace std::chrono_literals;

// Long enough that no thread ends for want of work while a test runs.
constexpr std::chrono::milliseconds kLongIdle = 1h;

// Held jobs: each keeps its thread until released, as slow clients do.
class HeldJobs {
public:
    void add(GrowingPool& pool, int count) {
        for (int i = 0; i < count; ++i)
            pool.enqueue([this, released = released_] {
                ++started_;
                released.wait();
            });
    }
    bool allStarted(int count) const { return waitUntil([&] { return started_.load() == count; }); }
    void release() { release_.set_value(); }

    // Polls for a state the pool reaches on its own; the limit only guards against a hang.
    template <class Condition>
    static bool waitUntil(Condition reached) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!reached()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::atomic<int> started_{0};
};

TEST(GrowingPool, JobsBeyondTheReadyThreadsRunWhileTheFirstAreHeld) {
    GrowingPool pool(2, 16, kLongIdle);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    // Ten jobs that hold their thread until released, as slow clients do.
    for (int i = 0; i < 10; ++i)
        pool.enqueue([&, released] {
            ++started;
            released.wait();
        });
    std::promise<void> ran;
    pool.enqueue([&] { ran.set_value(); });
    // A hang guard only: with a fixed pool of two the last job would never start.
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(started.load(), 10);
    EXPECT_LE(pool.threads(), 16u);
    release.set_value();
    pool.shutdown();
}

TEST(GrowingPool, NoMoreThreadsThanItsMostAndQueuedJobsStillRun) {
    GrowingPool pool(1, 3, kLongIdle);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i)
        pool.enqueue([&, released] {
            released.wait();
            ++done;
        });
    EXPECT_EQ(pool.threads(), 3u);
    release.set_value();
    pool.shutdown();
    EXPECT_EQ(done.load(), 8) << "what was queued ran before the threads ended";
}

TEST(GrowingPool, ThreadsBeyondTheReadyOnesEndOnceIdleAndComeBackWhenNeeded) {
    GrowingPool pool(2, 64, 20ms);
    HeldJobs first;
    first.add(pool, 12);
    ASSERT_TRUE(first.allStarted(12));
    EXPECT_GE(pool.threads(), 12u);
    first.release();
    EXPECT_TRUE(HeldJobs::waitUntil([&] { return pool.threads() == 2; })) << pool.threads() << " threads left";
    // The ready ones stay through many idle spells.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(pool.threads(), 2u);
    // A second burst is served as the first was.
    HeldJobs second;
    second.add(pool, 12);
    EXPECT_TRUE(second.allStarted(12));
    second.release();
    pool.shutdown();
    EXPECT_EQ(pool.threads(), 0u);
}

TEST(GrowingPool, ShutdownWhileIdleThreadsAreEndingRunsEveryJob) {
    for (int round = 0; round < 20; ++round) {
        GrowingPool pool(1, 32, 1ms);
        std::atomic<int> done{0};
        HeldJobs held;
        held.add(pool, 8);
        ASSERT_TRUE(held.allStarted(8));
        held.release();
        for (int i = 0; i < 8; ++i) pool.enqueue([&] { ++done; });
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 4));
        pool.shutdown();
        EXPECT_EQ(done.load(), 8);
    }
}

}  // namespace
}  // namespace zorvik::scores::testing
