#pragma once
// The score server's routes: the eight scripts, the page, "/healthz" (200 while the store answers)
// and "/metrics", on the event-driven HTTP layer, with room for more routes (tried first, in the
// order added). Every request is counted, logged and held to the fair-use limits.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/scores/Scripts.hpp"
#include "server/config/ServerSettings.hpp"
#include "server/http/HttpServer.hpp"
#include "server/http/RequestLog.hpp"
#include "server/limits/FairUse.hpp"
#include "server/metrics/Metrics.hpp"
#include "server/protocol/ScoreService.hpp"

namespace zorvik::scores {

// Form bodies are a few hundred bytes; anything larger is refused with 413.
inline constexpr std::size_t kBodyCap = 4096;

class ScoreServer {
public:
    // A route answers the requests it knows and returns nothing for the others.
    using Route = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    // Throws std::runtime_error naming the TLS settings when their files cannot be used.
    ScoreServer(ScoreService& service, const ServerSettings& settings, RequestLog& log);
    ~ScoreServer();

    // Binds the address; port 0 takes a free one. Returns the port, or 0 when it cannot bind.
    int bind(const std::string& host, int port);
    // Serves until stop() is called (from another thread).
    void run();
    void stop();
    bool isTls() const { return http_->isTls(); }
    void addRoute(Route route) { routes_.push_back(std::move(route)); }
    // The reply to one request, as the HTTP layer hands it over; needs no socket.
    HttpReply answer(const HttpRequest& request);

private:
    HttpReply answerScript(const ScriptInfo& script, const HttpRequest& request);
    HttpReply answerBestTen();
    HttpReply answerAllPlayers(const HttpRequest& request);
    HttpReply answerPage(const HttpRequest& request);
    HttpReply answerHealth();
    HttpReply answerMetrics();
    std::optional<HttpReply> overFairUse(const ScriptInfo* script, const HttpRequest& request);
    HttpReply answerAndCount(const HttpRequest& request);
    // Logs a score update or registration whose access code is missing or wrong.
    void noteRefusedCode(const ScriptInfo& script, const HttpRequest& request);
    std::string_view whatOf(const HttpRequest& request) const;

    ScoreService& service_;
    RequestLog& log_;
    ScriptPaths paths_;
    std::string accessCode_;
    FairUse fairUse_;
    Metrics metrics_;
    std::vector<Route> routes_;
    std::unique_ptr<HttpServer> http_;
};

}  // namespace zorvik::scores
