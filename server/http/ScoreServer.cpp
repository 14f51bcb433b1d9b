#include "server/http/ScoreServer.hpp"

#include <sys/socket.h>

#include <stdexcept>

#include <httplib.h>

#include "server/http/GrowingPool.hpp"
#include "server/http/HeaderValues.hpp"
#include "server/http/LeaderboardPage.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";
// A kept-alive connection serves this many requests before it is closed.
constexpr std::size_t kKeepAliveRequests = 1'000'000;
constexpr time_t kKeepAliveSeconds = 5;

// Replies go out as they are: a sized content provider is never compressed by the library, which
// would otherwise compress (even brotli) every text reply per request.
void sendShared(httplib::Response& response, std::shared_ptr<const std::string> text, const char* type = kTextType) {
    if (text->empty()) {
        response.set_content("", type);
        return;
    }
    const std::size_t size = text->size();
    response.set_content_provider(size, type, [text](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        sink.write(text->data() + offset, std::min(length, text->size() - offset));
        return true;
    });
}

void sendText(httplib::Response& response, std::string text) {
    sendShared(response, std::make_shared<const std::string>(std::move(text)));
}

std::unique_ptr<httplib::Server> makeServer(const ServerSettings& settings) {
    if (settings.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.tlsCertificate.c_str(), settings.tlsKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("server.tls_certificate and server.tls_key: cannot use the certificate or its key");
    return server;
}

}  // namespace

ScoreServer::ScoreServer(ScoreService& service, const ServerSettings& settings, RequestLog& log)
    : service_(service),
      log_(log),
      paths_(settings.scriptSuffix),
      tls_(!settings.tlsCertificate.empty()),
      play_(settings.playFolder.empty() ? nullptr : std::make_unique<StaticFiles>(settings.playFolder)),
      http_(makeServer(settings)) {
    const auto threads = static_cast<std::size_t>(settings.workerThreads);
    http_->new_task_queue = [threads] { return new GrowingPool(threads, kMostRequestThreads, kIdleThreadLimit); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
    http_->set_payload_max_length(kBodyCap);
    // The library listens with its own short queue; the socket is kept to lengthen it after bind.
    http_->set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    // Requests without a body are answered before the library's pattern routing, which costs a
    // regular-expression match per request; form posts need their body read first.
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const bool hasBody = request.has_header("Transfer-Encoding") ||
                             (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
        if (request.method == "POST" || hasBody) return httplib::Server::HandlerResponse::Unhandled;
        answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    http_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
    http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        logRequest(request, response);
    });
}

ScoreServer::~ScoreServer() = default;

int ScoreServer::bind(const std::string& host, int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : 0);
    if (bound != 0 && ::listen(listenSocket_, kListenQueue) != 0) return 0;
    return bound;
}

void ScoreServer::run() { http_->listen_after_bind(); }

void ScoreServer::stop() { http_->stop(); }

void ScoreServer::answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/") {
        if (request.method != "GET" && request.method != "HEAD") response.status = 405;
        else answerPage(request, response);
        return;
    }
    if (play_ && (request.path.starts_with(kPlayPath) || request.path + "/" == kPlayPath))
        return answerPlay(request, response);
    const ScriptInfo* script = paths_.find(request.path);
    if (!script) {
        response.status = 404;
        return;
    }
    if (script->isPost != (request.method == "POST")) {
        response.status = 405;
        return;
    }
    answerScript(*script, request, response);
}

void ScoreServer::answerScript(const ScriptInfo& script, const httplib::Request& request,
                               httplib::Response& response) {
    const Form& form = request.params;
    switch (script.script) {
        case Script::AdvertChance: return sendText(response, service_.advertChance());
        case Script::Time: return sendText(response, service_.time());
        case Script::UpdateScore: return sendText(response, service_.updateScore(form));
        case Script::RegisteredName: return sendText(response, service_.registeredName(form));
        case Script::CheckName: return sendText(response, service_.checkName(form));
        case Script::Register: return sendText(response, service_.registerPlayer(form));
        case Script::BestTen: return answerBestTen(response);
        case Script::AllPlayers: return answerAllPlayers(request, response);
    }
}

void ScoreServer::answerPlay(const httplib::Request& request, httplib::Response& response) {
    if (request.path.size() < kPlayPath.size()) {
        response.status = 301;
        response.set_header("Location", std::string(kPlayPath));
        return;
    }
    const StaticReply reply = play_->answer(request.method, std::string_view(request.path).substr(kPlayPath.size()),
                                            request.get_header_value("Accept-Encoding"),
                                            request.get_header_value("If-None-Match"));
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", std::string(kPlayPath) + reply.location);
    if (reply.etag.empty()) return;
    response.set_header("ETag", reply.etag);
    response.set_header("Vary", "Accept-Encoding");
    response.set_header("Cache-Control", "no-cache");
    if (reply.gzip) response.set_header("Content-Encoding", "gzip");
    if (reply.body) sendShared(response, reply.body, reply.type.c_str());
}

void ScoreServer::answerBestTen(httplib::Response& response) {
    // Each request thread keeps its own copy of the reply: the hottest list costs no shared write.
    thread_local struct {
        const ScoreServer* owner = nullptr;
        std::uint64_t serial = 0;
        std::string reply;
    } copy;
    if (copy.owner != this) copy = {this, 0, {}};
    try {
        service_.bestTenReply(copy.reply, copy.serial);
    } catch (const StoreError&) {
        response.status = 503;
        return;
    }
    sendText(response, copy.reply);
}

void ScoreServer::answerAllPlayers(const httplib::Request& request, httplib::Response& response) {
    std::shared_ptr<const AllPlayers> all;
    try {
        all = service_.allPlayers();
    } catch (const StoreError&) {
        response.status = 503;
        return;
    }
    const bool gzip = acceptsGzip(request.get_header_value("Accept-Encoding"));
    const std::string& tag = gzip ? all->gzipEtag : all->etag;
    response.set_header("ETag", tag);
    response.set_header("Vary", "Accept-Encoding");
    response.set_header("Cache-Control", "no-cache");
    if (matchesTag(request.get_header_value("If-None-Match"), tag)) {
        response.status = 304;
        return;
    }
    if (gzip) {
        response.set_header("Content-Encoding", "gzip");
        return sendShared(response, all->gzip);
    }
    sendShared(response, all->reply);
}

void ScoreServer::answerPage(const httplib::Request& request, httplib::Response& response) {
    try {
        std::optional<PageSearch> search;
        if (const std::string name = searchedName(request.target); !name.empty()) {
            // A name the rules refuse is nobody's; it never reaches the database.
            search = PageSearch{name, checkName(name) == NameProblem::None ? service_.store().find(name) : std::nullopt};
        }
        const std::shared_ptr<const BestTen> best = service_.bestTen();
        response.set_content(leaderboardPage(*best, search), "text/html; charset=utf-8");
    } catch (const StoreError&) {
        response.status = 503;
    }
}

void ScoreServer::logRequest(const httplib::Request& request, const httplib::Response& response) {
    std::string_view what = "-";
    if (request.path == "/") what = "/";
    else if (const ScriptInfo* script = paths_.find(request.path)) what = script->baseName;
    log_.request(request.method, what, response.status, response.get_header_value("Content-Length"));
}

}  // namespace zorvik::scores
