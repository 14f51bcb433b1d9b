// Several servers on one store (one SQLite file, or one PostgreSQL database), as when one
// machine is not enough: names stay unique across them and every one sees the others' changes.
#include <atomic>
#include <latch>

#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

class SharedStoreTest : public ServerTest {
protected:
    TestServer other{GetParam(), server};
};

TEST_P(SharedStoreTest, ANameRegisteredOnOneServerIsTakenOnTheOther) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), "OK");
    EXPECT_EQ(other.post("SprawdzCzyIstniejeUzytkownik", {{"NazwaUzytkownika", "Ala"}}), "ZAJETA");
    EXPECT_EQ(other.registerName("dev-b", "Ala"), "BLAD-NazwaZajeta");
    EXPECT_EQ(other.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "Ala");
    other.updateScore("dev-a", "70");
    EXPECT_EQ(scoreOf("Ala"), 70);
}

TEST_P(SharedStoreTest, TwoServersRacingForOneNameGiveItOnce) {
    for (int round = 0; round < 10; ++round) {
        const std::string name = "Para" + std::to_string(round);
        std::latch start(2);
        std::string first, second;
        std::thread a([&] {
            start.arrive_and_wait();
            first = server.registerName("a-" + std::to_string(round), name);
        });
        std::thread b([&] {
            start.arrive_and_wait();
            second = other.registerName("b-" + std::to_string(round), name);
        });
        a.join();
        b.join();
        EXPECT_EQ((first == "OK") + (second == "OK"), 1) << first << " / " << second;
        EXPECT_EQ((first == "BLAD-NazwaZajeta") + (second == "BLAD-NazwaZajeta"), 1) << first << " / " << second;
    }
}

// The list of every player, kept warm on one server by a steady reader, shows a registration
// answered by the other once a second has passed.
TEST_P(SharedStoreTest, TheListOfEveryPlayerShowsTheOtherServersRegistrationsWithinASecond) {
    std::atomic<bool> reading{true};
    std::thread reader([&] {
        while (reading) {
            other.get("OdczytajTopWszystkichNajlepszychWynikow");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    for (int round = 0; round < 3; ++round) {
        const std::string name = "Swiezy" + std::to_string(round);
        ASSERT_EQ(server.registerName("fresh-" + std::to_string(round), name, "5"), "OK");
        const auto answered = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(answered + std::chrono::milliseconds(1001));
        EXPECT_NE(other.get("OdczytajTopWszystkichNajlepszychWynikow").find("NazwaUzytkownika:" + name + "|"),
                  std::string::npos)
            << name;
    }
    reading = false;
    reader.join();
}

ZORVIK_ON_BOTH_BACKENDS(SharedStoreTest);

}  // namespace
}  // namespace zorvik::scores::testing
