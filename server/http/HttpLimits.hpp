#pragma once
// What one request and one client may cost the server before they are refused.
#include <chrono>
#include <cstddef>

namespace zorvik::scores {

struct HttpLimits {
    // The request line and headers together (431 beyond), and how many header lines.
    std::size_t headBytes = 8192;
    std::size_t headerLines = 64;
    // A body, whatever its framing: a chunked body is refused (413) as soon as it passes this.
    // This and the connection counts are the server's to choose (ScoreServer.cpp).
    std::size_t bodyBytes = 0;
    // From a request's first byte to its last, and for its reply to be taken by the client.
    std::chrono::milliseconds requestTime{10'000};
    // A kept-alive connection without a request is closed after this long.
    std::chrono::milliseconds keepAliveTime{5'000};
    std::size_t requestsPerConnection = 1'000'000;
    // Open connections in all and from one address (a trusted proxy's are not counted per address).
    std::size_t connections = 0;
    std::size_t connectionsPerAddress = 0;
};

}  // namespace zorvik::scores
