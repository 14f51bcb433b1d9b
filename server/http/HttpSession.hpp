#pragma once
// The server's state the connections share, and the start of a connection; only HttpServer.cpp
// and HttpSession.cpp see Asio.
#include <memory>
#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/http/ConnectionCounts.hpp"
#include "server/http/HttpServer.hpp"

namespace zorvik::scores {

struct HttpServer::Impl {
    Impl(Handler handler, HttpOptions options, LimitHit onLimit);

    Handler handler;
    HttpOptions options;
    LimitHit onLimit;
    // Before the loop: connections still held by the loop's handlers give their places back here.
    ConnectionCounts counts;
    std::optional<boost::asio::ssl::context> tls;
    // One loop per thread, each with its connections: no lock is shared between them. The first
    // also accepts, handing each connection to the next loop in turn.
    std::vector<std::unique_ptr<boost::asio::io_context>> loops;
    std::size_t nextLoop = 0;
    boost::asio::ip::tcp::acceptor acceptor{*loops.front()};
    boost::asio::steady_timer acceptRetry{*loops.front()};
};

// Serves the connection until it ends; `peer` is its address as text.
void startSession(HttpServer::Impl& server, boost::asio::ip::tcp::socket socket, ConnectionCounts::Slot slot,
                  std::string peer);

}  // namespace zorvik::scores
