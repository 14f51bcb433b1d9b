// Open connections are capped in all and per client address; beyond a cap a connection is
// answered 503 and closed, and a trusted proxy's connections count only in the total.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/server/support/RawHttp.hpp"
#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

class ConnectionLimitsTest : public ::testing::Test {
protected:
    static ServerSettings capped() {
        ServerSettings s = testSettings();
        s.connections = 6;
        s.connectionsPerAddress = 2;
        s.trustedProxies = "127.0.0.9";
        return s;
    }
    void TearDown() override {
        for (int s : open) ::close(s);
    }
    // Opens connections and waits until the server has taken them.
    void hold(const std::string& source, int count) {
        for (int i = 0; i < count; ++i) open.push_back(connectFrom(server.port(), source));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    TestServer server{Backend::Sqlite, capped()};
    std::vector<int> open;
};

TEST_F(ConnectionLimitsTest, AnAddressHoldsAFewConnectionsAndTheOthersAreNotHeldUp) {
    hold("127.0.0.2", 2);
    EXPECT_EQ(timeStatusFrom(server.port(), "127.0.0.2"), 503) << "its third";
    EXPECT_EQ(timeStatusFrom(server.port(), "127.0.0.3"), 200);
    ::close(open.back());
    open.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(timeStatusFrom(server.port(), "127.0.0.2"), 200) << "a closed connection gives its place back";
}

TEST_F(ConnectionLimitsTest, TheTotalCapHoldsForEveryoneAndATrustedProxyCountsOnlyInIt) {
    hold("127.0.0.9", 4);
    EXPECT_EQ(timeStatusFrom(server.port(), "127.0.0.9"), 200) << "a proxy's fifth connection is within the total";
    hold("127.0.0.2", 1);
    hold("127.0.0.3", 1);
    EXPECT_EQ(timeStatusFrom(server.port(), "127.0.0.4"), 503) << "the seventh connection in all";
    ::close(open.back());
    open.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Result metrics = server.request("GET", "/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_NE(metrics->body.find("zorvik_limits_hit_total{limit=\"connections\"} 1\n"), std::string::npos)
        << metrics->body;
}

}  // namespace
}  // namespace zorvik::scores::testing
