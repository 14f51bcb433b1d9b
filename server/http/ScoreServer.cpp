#include "server/http/ScoreServer.hpp"

#include "server/http/HeaderValues.hpp"
#include "server/http/LeaderboardPage.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

HttpOptions httpOptions(const ServerSettings& settings) {
    HttpOptions options;
    options.limits.bodyBytes = kBodyCap;
    options.tlsCertificate = settings.tlsCertificate;
    options.tlsKey = settings.tlsKey;
    options.threads = settings.workerThreads;
    return options;
}

HttpReply methodNotAllowed(const char* allowed) {
    HttpReply reply = HttpReply::empty(405);
    reply.headers.emplace_back("Allow", allowed);
    return reply;
}

bool isRead(const std::string& method) { return method == "GET" || method == "HEAD"; }

HttpReply shared(std::shared_ptr<const std::string> text) {
    HttpReply reply;
    reply.body = std::move(text);
    return reply;
}

}  // namespace

ScoreServer::ScoreServer(ScoreService& service, const ServerSettings& settings, RequestLog& log)
    : service_(service),
      log_(log),
      paths_(settings.scriptSuffix),
      http_(std::make_unique<HttpServer>(
          [this](const HttpRequest& request) {
              HttpReply reply = answer(request);
              logRequest(request, reply);
              return reply;
          },
          httpOptions(settings), [](std::string_view) {})) {}

ScoreServer::~ScoreServer() = default;

int ScoreServer::bind(const std::string& host, int port) { return http_->bind(host, port); }

void ScoreServer::run() { http_->run(); }

void ScoreServer::stop() { http_->stop(); }

HttpReply ScoreServer::answer(const HttpRequest& request) {
    for (const Route& route : routes_)
        if (std::optional<HttpReply> reply = route(request)) return std::move(*reply);
    if (request.path == "/") return isRead(request.method) ? answerPage(request) : methodNotAllowed("GET, HEAD");
    const ScriptInfo* script = paths_.find(request.path);
    if (!script) return HttpReply::empty(404);
    if (script->isPost ? request.method != "POST" : !isRead(request.method))
        return methodNotAllowed(script->isPost ? "POST" : "GET, HEAD");
    return answerScript(*script, request);
}

HttpReply ScoreServer::answerScript(const ScriptInfo& script, const HttpRequest& request) {
    const Form& form = request.form;
    switch (script.script) {
        case Script::AdvertChance: return HttpReply::text(service_.advertChance());
        case Script::Time: return HttpReply::text(service_.time());
        case Script::UpdateScore: return HttpReply::text(service_.updateScore(form));
        case Script::RegisteredName: return HttpReply::text(service_.registeredName(form));
        case Script::CheckName: return HttpReply::text(service_.checkName(form));
        case Script::Register: return HttpReply::text(service_.registerPlayer(form));
        case Script::BestTen: return answerBestTen();
        case Script::AllPlayers: return answerAllPlayers(request);
    }
    return HttpReply::empty(404);
}

HttpReply ScoreServer::answerBestTen() {
    // Each loop thread keeps its own copy of the reply: the hottest list costs no shared write.
    thread_local struct {
        const ScoreServer* owner = nullptr;
        std::uint64_t serial = 0;
        std::string text;
        std::shared_ptr<const std::string> reply;
    } copy;
    if (copy.owner != this) copy = {this, 0, {}, {}};
    const std::uint64_t before = copy.serial;
    try {
        service_.bestTenReply(copy.text, copy.serial);
    } catch (const StoreError&) {
        return HttpReply::empty(503);
    }
    if (!copy.reply || copy.serial != before) copy.reply = std::make_shared<const std::string>(copy.text);
    return shared(copy.reply);
}

HttpReply ScoreServer::answerAllPlayers(const HttpRequest& request) {
    std::shared_ptr<const AllPlayers> all;
    try {
        all = service_.allPlayers();
    } catch (const StoreError&) {
        return HttpReply::empty(503);
    }
    const bool gzip = acceptsGzip(request.header("accept-encoding"));
    const std::string& tag = gzip ? all->gzipEtag : all->etag;
    HttpReply reply = matchesTag(request.header("if-none-match"), tag) ? HttpReply::empty(304)
                                                                      : shared(gzip ? all->gzip : all->reply);
    reply.headers = {{"ETag", tag}, {"Vary", "Accept-Encoding"}, {"Cache-Control", "no-cache"}};
    if (gzip && reply.status == 200) reply.headers.emplace_back("Content-Encoding", "gzip");
    return reply;
}

HttpReply ScoreServer::answerPage(const HttpRequest& request) {
    try {
        std::optional<PageSearch> search;
        if (const std::string name = searchedName(request.target); !name.empty()) {
            // A name the rules refuse is nobody's; it never reaches the database.
            search = PageSearch{name, checkName(name) == NameProblem::None ? service_.store().find(name) : std::nullopt};
        }
        const std::shared_ptr<const BestTen> best = service_.bestTen();
        HttpReply reply = HttpReply::text(leaderboardPage(*best, search));
        reply.contentType = "text/html; charset=utf-8";
        return reply;
    } catch (const StoreError&) {
        return HttpReply::empty(503);
    }
}

void ScoreServer::logRequest(const HttpRequest& request, const HttpReply& reply) {
    std::string_view what = "-";
    if (request.path == "/") what = "/";
    else if (const ScriptInfo* script = paths_.find(request.path)) what = script->baseName;
    log_.request(request.client, request.method, what, reply.status, reply.bodySize());
}

}  // namespace zorvik::scores
