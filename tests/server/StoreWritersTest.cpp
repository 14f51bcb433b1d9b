// Writers under a burst: every one is served, in the order it came, and on SQLite none of them
// waits inside SQLite for another of the same process.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/FairTurns.hpp"
#include "server/store/SqliteConnection.hpp"
#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

// Returns once at least that many threads stand in the queue. There is no time limit, so a test
// whose threads never queue hangs here instead of failing.
void waitUntilQueued(const FairTurns& turns, std::size_t count) {
    while (turns.waiting() < count) std::this_thread::yield();
}

TEST(FairTurns, AReleasedTurnGoesToTheLongestWaiter) {
    FairTurns turns(1);
    // The test takes the only turn itself, so every thread started below has to queue.
    turns.acquire();
    std::mutex orderMutex;
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            // Declared before the lock, so it is destroyed after it: the number is recorded and
            // the mutex free before the turn passes on. With one turn, the recorded order is the
            // order in which turns were given.
            const FairTurns::Held turn(turns);
            const std::lock_guard lock(orderMutex);
            order.push_back(i);
        });
        // Waits until this thread is queued before starting the next. Without it the threads could
        // arrive in another order than 0 to 7 and the check below would mean nothing.
        waitUntilQueued(turns, static_cast<std::size_t>(i) + 1);
    }
    // Gives up the test's own turn; from then on each thread passes it to the next as its scope
    // ends.
    turns.release();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(turns.waiting(), 0u);
}

TEST(FairTurns, NeverMoreHoldersThanTurnsAndNoneLeftWaiting) {
    FairTurns turns(3);
    std::atomic<int> holders{0}, most{0}, done{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 500; ++round) {
                const FairTurns::Held turn(turns);
                const int now = ++holders;
                int seen = most.load();
                // Raises the maximum without a lock. When another thread was quicker, the failed
                // exchange loads its value into seen: with now at 3 and seen at 2, finding a 3
                // already stored ends the loop.
                while (now > seen && !most.compare_exchange_weak(seen, now)) {}
                // Gives the other threads a chance to run while this one holds its turn, so that
                // too many holders would be noticed.
                std::this_thread::yield();
                // Lowered before the turn is given back at the end of the scope, so the count
                // cannot be higher than the number of real holders.
                --holders;
            }
            ++done;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(done.load(), 16);
    EXPECT_LE(most.load(), 3);
    // Only 1 can be demanded, because the scheduler may happen to run the threads one after
    // another.
    EXPECT_GE(most.load(), 1);
}

// With no busy time-out at all, any wait for SQLite's write lock between this process's own
// connections would fail the write with "database is locked".
TEST(SqliteWriters, ManyThreadsRegisteringAtOnceAllGetTheirAnswerWithoutWaitingInSqlite) {
    const testing_support::TempFolder folder;
    const std::string path = (std::filesystem::path(folder.path()) / "players.sqlite").string();
    // One queue shared by the 8 connections of the pool; with a queue each, their writers would
    // meet at SQLite's lock. The folder is declared before the store, so the store closes its file
    // before the folder goes.
    auto writers = std::make_shared<FairTurns>(1);
    auto pool = std::make_unique<ConnectionPool>(
        [&] { return std::make_unique<SqliteConnection>(path, writers, 0); }, 8);
    PlayerStore store(std::move(pool), Engine::Sqlite, 5);

    constexpr int kThreads = 32, kEach = 60;
    std::latch start(kThreads);
    std::atomic<int> registered{0}, failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) {
                const std::string id = std::to_string(t) + "-" + std::to_string(i);
                try {
                    // Two writes for each player, the score first, so the registration meets a
                    // device that already has one.
                    store.raiseScore("dev-" + id, i);
                    if (store.registerName("dev-" + id, "gracz-" + id, i) == Registration::Registered) ++registered;
                } catch (const StoreError&) {
                    ++failed;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(registered.load(), kThreads * kEach);
    EXPECT_EQ(store.listPlayers().size(), static_cast<std::size_t>(kThreads * kEach));
    // The last player of the last thread: thread 31 of 0 to 31 and number 59 of 0 to 59, which is
    // also the score.
    EXPECT_EQ(store.find("gracz-31-59")->score, 59);
}

class StoreWritersTest : public ServerTest {};

// Calls the running server's own store directly, without requests, so the pool and its turns are
// the ones the server set up. The 24 threads add 20 players each, and the list must hold 480 at
// the end.
TEST_P(StoreWritersTest, ABurstOfRegistrationsThroughThePoolIsAllStored) {
    constexpr int kThreads = 24, kEach = 20;
    std::latch start(kThreads);
    std::atomic<int> registered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) {
                const std::string id = std::to_string(t) + "-" + std::to_string(i);
                if (server.store().registerName("dev-" + id, "gracz-" + id, i) == Registration::Registered)
                    ++registered;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(registered.load(), kThreads * kEach);
    EXPECT_EQ(server.store().listPlayers().size(), static_cast<std::size_t>(kThreads * kEach));
}

ZORVIK_ON_BOTH_BACKENDS(StoreWritersTest);

}  // namespace
}  // namespace zorvik::scores::testing
