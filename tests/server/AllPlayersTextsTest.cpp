// The list of every player is rebuilt once a second in the background; while nothing changed,
// the new list keeps the texts of the one before, so the replies still being sent and the new
// ones hold a single copy of a list that can run to megabytes.
#include <gtest/gtest.h>

#include <thread>

#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

using namespace std::chrono_literals;

class AllPlayersTexts : public ::testing::Test {
protected:
    TestStore store{Backend::Sqlite};
    std::atomic<std::chrono::steady_clock::rep> now{0};
    ScoreService service{*store.store, store.settings.accessCode,
                         ServiceClocks{.steady = [this] {
                             return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(now.load()));
                         }}};

    void advance(std::chrono::milliseconds by) { now += std::chrono::steady_clock::duration(by).count(); }

    // The list after the next rebuild (built in the background; the limit only guards a hang).
    std::shared_ptr<const AllPlayers> rebuilt(const std::shared_ptr<const AllPlayers>& before) {
        advance(2s);
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        std::shared_ptr<const AllPlayers> list = service.allPlayers();
        while (list == before && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(2ms);
            list = service.allPlayers();
        }
        return list;
    }
};

TEST_F(AllPlayersTexts, AnUnchangedListKeepsItsTextsAndAChangedOneGetsNewOnes) {
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(store.store->registerName("dev-" + std::to_string(i), "Gracz" + std::to_string(i), i),
                  Registration::Registered);
    const std::shared_ptr<const AllPlayers> first = service.allPlayers();
    ASSERT_EQ(first->records, 50u);

    const std::shared_ptr<const AllPlayers> same = rebuilt(first);
    ASSERT_NE(same, first) << "the list was not rebuilt";
    EXPECT_EQ(same->reply, first->reply) << "one text for both";
    EXPECT_EQ(same->gzip, first->gzip);
    EXPECT_EQ(same->etag, first->etag);

    ASSERT_EQ(store.store->registerName("dev-new", "Nowy", 1000), Registration::Registered);
    const std::shared_ptr<const AllPlayers> changed = rebuilt(same);
    ASSERT_NE(changed, same) << "the list was not rebuilt";
    EXPECT_NE(changed->reply, same->reply);
    EXPECT_EQ(changed->reply->rfind("NazwaUzytkownika:Nowy|NajlepszyWynik:1000;", 0), 0u) << *changed->reply;
    EXPECT_NE(changed->etag, same->etag);
    EXPECT_EQ(changed->records, 51u);
    EXPECT_EQ(*first->reply, *same->reply) << "the texts of the earlier list stay as they were";
}

}  // namespace
}  // namespace zorvik::scores::testing
