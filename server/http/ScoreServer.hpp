#pragma once
// The HTTP side: the eight scripts and the page on cpp-httplib, with TCP_NODELAY, long kept-alive
// connections, a small body cap and, when configured, TLS.
#include <chrono>
#include <memory>
#include <string>

#include "common/scores/Scripts.hpp"
#include "server/config/ServerSettings.hpp"
#include "server/http/RequestLog.hpp"
#include "server/protocol/ScoreService.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zorvik::scores {

// Form bodies are a few hundred bytes; anything larger is refused with 413.
inline constexpr std::size_t kBodyCap = 4096;

class ScoreServer {
public:
    // Throws std::runtime_error naming the TLS settings when their files cannot be used.
    ScoreServer(ScoreService& service, const ServerSettings& settings, RequestLog& log);
    ~ScoreServer();

    // Binds the address; port 0 takes a free one. Returns the port, or 0 when it cannot bind.
    int bind(const std::string& host, int port);
    // Serves until stop() is called (from another thread).
    void run();
    void stop();
    bool isTls() const { return tls_; }
    // The reply to one request as the library hands it over, decoded; needs no socket.
    void answer(const httplib::Request& request, httplib::Response& response);

private:
    void answerScript(const ScriptInfo& script, const httplib::Request& request, httplib::Response& response);
    void answerBestTen(httplib::Response& response);
    void answerAllPlayers(const httplib::Request& request, httplib::Response& response);
    void answerPage(const httplib::Request& request, httplib::Response& response);
    void logRequest(const httplib::Request& request, const httplib::Response& response);

    ScoreService& service_;
    RequestLog& log_;
    ScriptPaths paths_;
    bool tls_ = false;
    std::unique_ptr<httplib::Server> http_;
    int listenSocket_ = -1;
};

// Connections the kernel holds for the server before it takes them: the library's own queue of
// 5 overflows under a burst of clients, whose handshakes are then dropped and whose first
// requests wait seconds for a retransmission.
inline constexpr int kListenQueue = 4096;

// Request threads beyond `worker_threads` are started while every one is taken, up to this many,
// so clients that send slowly (or keep their connections) never starve the others.
inline constexpr std::size_t kMostRequestThreads = 8192;
// Those extra threads end after this long without a connection, giving their stacks back; twice
// the keep-alive time, so clients that reconnect at once find their threads still there.
inline constexpr std::chrono::milliseconds kIdleThreadLimit{10'000};

}  // namespace zorvik::scores
