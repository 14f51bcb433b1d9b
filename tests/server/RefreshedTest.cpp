// A shared list is rebuilt when it is older than its age limit or, when it follows them, after a
// change; never more often.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/protocol/Refreshed.hpp"

namespace zorvik::scores {
namespace {

using namespace std::chrono_literals;

// Carries the number of the build that made it, so a test can tell which list it was served.
struct Counted {
    int build = 0;
};

class RefreshedTest : public ::testing::Test {
protected:
    // Time stands still until a test adds to it. The clock lambda reads this member on each call,
    // so the age limits are met exactly and without sleeping.
    std::chrono::steady_clock::time_point now{};
    int builds = 0;
    Refreshed<Counted>::Clock clock = [this] { return now; };
    Refreshed<Counted>::Build build = [this] { return Counted{++builds}; };
};

TEST_F(RefreshedTest, AListThatIgnoresChangesIsBuiltAtMostOnceAnAgeWhateverTheLoad) {
    Refreshed<Counted> list(build, 1000ms, false, clock);
    // The argument stands for the count of changes. It differs on each call, yet with false as the
    // third argument it starts no rebuild.
    for (int request = 0; request < 100; ++request) EXPECT_EQ(list.get(request)->build, 1);
    now += 999ms;
    EXPECT_EQ(list.get(7)->build, 1);
    // 999 ms is still young enough; exactly 1000 ms is already too old.
    now += 1ms;
    EXPECT_EQ(list.get(7)->build, 2);
    EXPECT_EQ(builds, 2);
}

TEST_F(RefreshedTest, AListThatFollowsChangesIsRebuiltAfterEachAndAlsoWhenOld) {
    Refreshed<Counted> list(build, 1000ms, true, clock);
    EXPECT_EQ(list.get(0)->build, 1);
    EXPECT_EQ(list.get(0)->build, 1);
    // A count other than the one the list was built for makes it stale, even though no time has
    // passed. Asking again with 1 reuses build 2.
    EXPECT_EQ(list.get(1)->build, 2);
    EXPECT_EQ(list.get(1)->build, 2);
    // The count stays at 1 here, so age alone causes the third build.
    now += 1s;
    EXPECT_EQ(list.get(1)->build, 3) << "changes of other processes show within the age limit";
}

TEST_F(RefreshedTest, AFailedRebuildServesTheLastGoodListAndTheFirstFailureIsThrown) {
    bool failing = true;
    Refreshed<Counted> list(
        [&] {
            if (failing) throw std::runtime_error("database lost");
            return Counted{++builds};
        },
        1000ms, false, clock);
    // There is no earlier list to fall back on, so the error reaches the caller. It is not
    // remembered: the next call builds again although the clock has not moved, and gets number 1
    // because the throw came before the increment.
    EXPECT_THROW(list.get(0), std::runtime_error);
    failing = false;
    EXPECT_EQ(list.get(0)->build, 1);
    failing = true;
    // Twice the age limit, so a rebuild is due; it throws, and build 1 is served although it is
    // too old.
    now += 2s;
    EXPECT_EQ(list.get(0)->build, 1);
}

TEST_F(RefreshedTest, InTheBackgroundTheOldListIsServedWhileTheNewOneIsBuilt) {
    std::mutex gate;
    // Left unlocked at first: the first get waits for its build, and that build needs the gate, so
    // holding it here would block both for ever.
    std::unique_lock held(gate, std::defer_lock);
    std::atomic<int> started{0};
    // Declared after the gate and the counter that its build captures, and therefore destroyed
    // before them.
    Refreshed<Counted> list(
        [&] {
            // Counted before the gate is taken, so the test can see that the second build has
            // begun while it is still held up.
            ++started;
            std::lock_guard pass(gate);
            return Counted{++builds};
        },
        1000ms, false, clock, Refreshed<Counted>::Rebuild::InTheBackground);
    EXPECT_EQ(list.get(0)->build, 1) << "the first build is waited for";
    held.lock();
    // 600 ms lies between a quarter of the limit, 250 ms, and the whole 1000 ms: old enough to
    // start a build, young enough to be served meanwhile.
    now += 600ms;
    EXPECT_EQ(list.get(0)->build, 1) << "a list past a quarter of its age limit is served at once";
    while (started < 2) std::this_thread::yield();
    EXPECT_EQ(list.get(0)->build, 1) << "and again while its successor is being built";
    held.unlock();
    while (list.value()->build == 1) std::this_thread::yield();
    EXPECT_EQ(list.get(0)->build, 2);
    EXPECT_EQ(builds, 2) << "one build for all those requests";
}

TEST_F(RefreshedTest, InTheBackgroundAListPastItsWholeAgeLimitIsNeverServed) {
    Refreshed<Counted> list(build, 1000ms, false, clock, Refreshed<Counted>::Rebuild::InTheBackground);
    EXPECT_EQ(list.get(0)->build, 1);
    // Exactly at the limit the old list is no longer served, so this call returns build 2 itself.
    now += 1000ms;
    EXPECT_EQ(list.get(0)->build, 2) << "the request waits for a list built after it came";
    now += 5s;
    EXPECT_EQ(list.get(0)->build, 3);
    // 200 ms is below the quarter of 250 ms, so not even a background build starts and the count
    // stays at 3.
    now += 200ms;
    EXPECT_EQ(list.get(0)->build, 3);
    EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace zorvik::scores
