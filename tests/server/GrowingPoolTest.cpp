// The request threads grow while every one is held, so a held thread never delays another job.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "server/http/GrowingPool.hpp"

namespace zorvik::scores::testing {
namespace {

TEST(GrowingPool, JobsBeyondTheReadyThreadsRunWhileTheFirstAreHeld) {
    GrowingPool pool(2, 16);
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
    GrowingPool pool(1, 3);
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

}  // namespace
}  // namespace zorvik::scores::testing
