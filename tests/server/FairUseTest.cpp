// The fair-use limits per client address and per device, over real sockets from several
// loopback addresses; the request log and /metrics tell of each refusal. Also the token buckets
// on their own, with a clock of the test's.
#include <gtest/gtest.h>

#include <algorithm>

#include "server/limits/AddressGroup.hpp"
#include "server/limits/RateLimiter.hpp"
#include "tests/server/support/RawHttp.hpp"
#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, ABurstUpToTheLimitPassesThenTheBucketRefillsEvenlyOverAMinute) {
    auto now = std::chrono::steady_clock::time_point{};
    RateLimiter limiter(6, [&] { return now; });
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(limiter.allow("a")) << i;
    EXPECT_FALSE(limiter.allow("a"));
    EXPECT_TRUE(limiter.allow("b")) << "keys have buckets of their own";
    now += 9s;
    EXPECT_FALSE(limiter.allow("a")) << "one token takes 10 s";
    now += 1s;
    EXPECT_TRUE(limiter.allow("a"));
    EXPECT_FALSE(limiter.allow("a"));
    now += 10min;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(limiter.allow("a")) << "a full bucket holds no more than the limit";
    EXPECT_FALSE(limiter.allow("a"));
    RateLimiter none(0);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(none.allow("a"));
}

TEST(AddressGroup, AnIPv6ClientCountsAsItsSlash64AndAnIPv4OneAsItsAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:DB8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
        {"", ""},
    };
    for (const auto& [address, group] : cases) EXPECT_EQ(addressGroupOf(address), group) << address;
}

class FairUseTest : public ::testing::Test {
protected:
    static ServerSettings limited() {
        ServerSettings s = testSettings();
        s.registerPerAddress = 3;
        s.registerPerDevice = 2;
        s.updatePerAddress = 4;
        s.updatePerDevice = 2;
        s.checkNamePerAddress = 3;
        s.readsPerAddress = 5;
        s.trustedProxies = "127.0.0.9";
        return s;
    }
    int registerFrom(const std::string& source, const std::string& device, const std::string& name,
                     const std::string& extraHeaders = "") {
        return postFrom(server.port(), source, server.pathOf("WprowadzDaneDoRejestracji"),
                        "Nazwa=" + name + "&Haslo=&NajlepszyWynik=5&IdUrzadzenia=" + device +
                            "&TajnyKod=" + server.settings().accessCode,
                        extraHeaders)
            .status;
    }
    int updateFrom(const std::string& source, const std::string& device) {
        return postFrom(server.port(), source, server.pathOf("ZaktualizujWynik"),
                        "IdUrzadzenia=" + device + "&NajlepszyWynik=9&TajnyKod=" + server.settings().accessCode)
            .status;
    }
    int readFrom(const std::string& source) { return timeStatusFrom(server.port(), source); }
    std::size_t logged(const std::string& part) {
        const std::vector<std::string> lines = server.logLines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    TestServer server{Backend::Sqlite, limited()};
};

TEST_F(FairUseTest, RegistrationsAreLimitedPerAddressAndPerDevice) {
    EXPECT_EQ(registerFrom("127.0.0.2", "d1", "Ala"), 200);
    EXPECT_EQ(registerFrom("127.0.0.2", "d2", "Bob"), 200);
    EXPECT_EQ(registerFrom("127.0.0.2", "d3", "Cyd"), 200);
    EXPECT_EQ(registerFrom("127.0.0.2", "d4", "Dan"), 429) << "the fourth from one address";
    EXPECT_EQ(registerFrom("127.0.0.3", "d4", "Dan"), 200) << "another address has its own limit";
    EXPECT_EQ(registerFrom("127.0.0.4", "d4", "Ewa"), 200) << "the device's second try (it has a name already)";
    EXPECT_EQ(registerFrom("127.0.0.5", "d4", "Fil"), 429) << "the device's third, from yet another address";
    EXPECT_FALSE(server.store().find("Fil"));
    EXPECT_EQ(server.store().listPlayers().size(), 4u);
    server.stop();
    EXPECT_EQ(logged(" 127.0.0.2 POST WprowadzDaneDoRejestracji 429 "), 1u);
    EXPECT_EQ(logged(" 127.0.0.5 POST WprowadzDaneDoRejestracji 429 "), 1u);
}

TEST_F(FairUseTest, UpdatesNameChecksAndReadsHaveLimitsOfTheirOwn) {
    ASSERT_EQ(registerFrom("127.0.0.2", "d1", "Ala"), 200);
    EXPECT_EQ(updateFrom("127.0.0.2", "d1"), 200);
    EXPECT_EQ(updateFrom("127.0.0.2", "d1"), 200);
    EXPECT_EQ(updateFrom("127.0.0.3", "d1"), 429) << "the device's third update";
    EXPECT_EQ(updateFrom("127.0.0.2", "d2"), 200);
    EXPECT_EQ(updateFrom("127.0.0.2", "d2"), 200);
    EXPECT_EQ(updateFrom("127.0.0.2", "d3"), 429) << "the address's fifth update";
    const std::string check = "NazwaUzytkownika=Ala";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(postFrom(server.port(), "127.0.0.6", server.pathOf("SprawdzCzyIstniejeUzytkownik"), check).status, 200);
    EXPECT_EQ(postFrom(server.port(), "127.0.0.6", server.pathOf("SprawdzCzyIstniejeUzytkownik"), check).status, 429);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(readFrom("127.0.0.7"), 200);
    EXPECT_EQ(readFrom("127.0.0.7"), 429);
    EXPECT_EQ(readFrom("127.0.0.6"), 200) << "name checks and reads are counted apart";
    const RawReply metrics = rawExchange(server.port(), "127.0.0.8", "GET /metrics HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_NE(metrics.text.find("zorvik_limits_hit_total{limit=\"update_per_device\"} 1\n"), std::string::npos);
    EXPECT_NE(metrics.text.find("zorvik_limits_hit_total{limit=\"reads_per_address\"} 1\n"), std::string::npos);
}

TEST_F(FairUseTest, OnlyATrustedProxyNamesTheClientInXForwardedFor) {
    // The proxy's own address is not the client: each forwarded client has its own limit.
    for (const char* client : {"203.0.113.1", "203.0.113.2", "203.0.113.3", "203.0.113.4"})
        EXPECT_EQ(registerFrom("127.0.0.9", std::string("dev-") + client, std::string("P") + client,
                               std::string("X-Forwarded-For: 198.51.100.7, ") + client + "\r\n"),
                  200)
            << client;
    // An untrusted peer's header is ignored: its own address counts, and so it is limited.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(registerFrom("127.0.0.2", "u" + std::to_string(i), "U" + std::to_string(i),
                               "X-Forwarded-For: 203.0.113." + std::to_string(50 + i) + "\r\n"),
                  200);
    EXPECT_EQ(registerFrom("127.0.0.2", "u9", "U9", "X-Forwarded-For: 203.0.113.99\r\n"), 429);
    server.stop();
    EXPECT_EQ(logged(" 203.0.113.4 POST WprowadzDaneDoRejestracji 200 "), 1u);
    EXPECT_EQ(logged(" 198.51.100.7 "), 0u) << "an address the client wrote itself is not believed";
    EXPECT_EQ(logged(" 203.0.113.99 "), 0u);
    EXPECT_EQ(logged(" 127.0.0.2 POST WprowadzDaneDoRejestracji 429 "), 1u);
}

TEST_F(FairUseTest, IPv6ClientsOfOneSlash64ShareTheirLimit) {
    const auto forwarded = [](const std::string& client) { return "X-Forwarded-For: " + client + "\r\n"; };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(registerFrom("127.0.0.9", "v6-" + std::to_string(i), "Six" + std::to_string(i),
                               forwarded("2001:db8:5:6::" + std::to_string(i))),
                  200)
            << i;
    EXPECT_EQ(registerFrom("127.0.0.9", "v6-4", "Six4", forwarded("2001:db8:5:6:ffff::4")), 429)
        << "a fresh address of the same /64";
    EXPECT_EQ(registerFrom("127.0.0.9", "v6-5", "Six5", forwarded("2001:db8:5:7::1")), 200) << "the next /64";
}

}  // namespace
}  // namespace zorvik::scores::testing
