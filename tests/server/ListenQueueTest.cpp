// A burst of clients is held by the kernel until the server takes them, rather than dropped.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

// A blocking connect; a dropped handshake is given up after a few seconds (a hang guard).
int connectTo(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval guard{3, 0};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

TEST(ListenQueue, ABurstOfConnectionsWaitsForTheServerInsteadOfBeingDropped) {
    TestStore store(Backend::Sqlite);
    ScoreService service(*store.store, store.settings.accessCode);
    RequestLog log([](std::string_view) {});
    ScoreServer server(service, store.settings, log);
    const int port = server.bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // Bound but not serving: nothing takes the connections, so the queue alone holds them.
    constexpr int kBurst = 300;
    std::vector<int> sockets;
    for (int i = 0; i < kBurst; ++i) {
        int s = connectTo(port);
        if (s < 0) break;
        sockets.push_back(s);
    }
    EXPECT_EQ(sockets.size(), std::size_t(kBurst)) << "connections held before the queue was full";
    for (int s : sockets) ::close(s);
    EXPECT_LE(kBurst, kListenQueue);
}

}  // namespace
}  // namespace zorvik::scores::testing
