/*
 * Answers HTTP requests from ScoreService and its store. HttpServer calls answerAndCount, which
 * times answer and then records the result in metrics_ and log_. answer tries the added routes
 * first, then health and metrics, then checks the method and the fair-use limits before it builds
 * the page or runs a script. The list, page and health replies turn a StoreError into a 503.
 * Routes must be added before run(), because requests read routes_ without a lock.
 */
#include "server/http/ScoreServer.hpp"

#include "common/scores/Protocol.hpp"
#include "server/http/HeaderValues.hpp"
#include "server/http/LeaderboardPage.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

HttpOptions httpOptions(const ServerSettings& settings) {
    HttpOptions options;
    options.limits.bodyBytes = kBodyCap;
    options.limits.connections = static_cast<std::size_t>(settings.connections);
    options.limits.connectionsPerAddress = static_cast<std::size_t>(settings.connectionsPerAddress);
    options.trustedProxies = TrustedProxies(settings.trustedProxies);
    options.tlsCertificate = settings.tlsCertificate;
    options.tlsKey = settings.tlsKey;
    options.threads = settings.workerThreads;
    return options;
}

// HTTP requires a 405 to name the methods that would have worked.
HttpReply methodNotAllowed(const char* allowed) {
    HttpReply reply = HttpReply::empty(405);
    reply.headers.emplace_back("Allow", allowed);
    return reply;
}

bool isRead(const std::string& method) { return method == "GET" || method == "HEAD"; }

// The reply holds the text by shared pointer, so many replies can send one long list without
// copying it.
HttpReply shared(std::shared_ptr<const std::string> text) {
    HttpReply reply;
    reply.body = std::move(text);
    return reply;
}

}  // namespace

// http_ is the last member on purpose: its callbacks use metrics_, log_, fairUse_ and routes_, so
// it is built after them and destroyed before them.
ScoreServer::ScoreServer(ScoreService& service, const ServerSettings& settings, RequestLog& log)
    : service_(service),
      log_(log),
      paths_(settings.scriptSuffix),
      accessCode_(settings.accessCode),
      fairUse_(settings),
      http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return answerAndCount(request); },
                                         httpOptions(settings),
                                         [this](std::string_view limit) { metrics_.limitHit(limit); })) {
    // The callback holds `this`, and the store is only referred to, so it may outlive this object;
    // the destructor therefore takes the callback away again.
    service_.store().setErrorReport([this](std::string_view cause) {
        metrics_.storeError();
        log_.note("zorvik-scores: database error: " + std::string(cause));
    });
}

ScoreServer::~ScoreServer() { service_.store().setErrorReport({}); }

int ScoreServer::bind(const std::string& host, int port) { return http_->bind(host, port); }

void ScoreServer::run() { http_->run(); }

void ScoreServer::stop() { http_->stop(); }

HttpReply ScoreServer::answerAndCount(const HttpRequest& request) {
    const auto began = std::chrono::steady_clock::now();
    HttpReply reply = answer(request);
    // answer does not tell which branch it took, so the label is worked out again from the path.
    const std::string_view what = whatOf(request);
    // The time covers building the reply, not logging or sending it.
    metrics_.request(what, reply.status, std::chrono::steady_clock::now() - began);
    log_.request(request.client, request.method, what, reply.status, reply.bodySize());
    return reply;
}

HttpReply ScoreServer::answer(const HttpRequest& request) {
    // The first route that gives a reply wins, and its request skips the method and fair-use
    // checks below.
    for (const Route& route : routes_)
        if (std::optional<HttpReply> reply = route(request)) return std::move(*reply);
    const ScriptInfo* script = paths_.find(request.path);
    const bool isPage = request.path == "/";
    if (!script && !isPage) {
        if (request.path == "/healthz") return isRead(request.method) ? answerHealth() : methodNotAllowed("GET, HEAD");
        if (request.path == "/metrics") return isRead(request.method) ? answerMetrics() : methodNotAllowed("GET, HEAD");
        return HttpReply::empty(404);
    }
    const bool isPost = script && script->isPost;
    // Checked before fairUse_ is asked, so a request with the wrong method never reaches the
    // limits. A GET to a POST script gets a 405 that allows "POST"; HEAD is accepted wherever GET
    // is.
    if (isPost ? request.method != "POST" : !isRead(request.method)) return methodNotAllowed(isPost ? "POST" : "GET, HEAD");
    if (std::optional<HttpReply> refused = overFairUse(script, request)) return std::move(*refused);
    if (isPage) return answerPage(request);
    // This only writes a log line. The request still goes on to answerScript, and the service
    // decides what the client is told.
    if (script->script == Script::Register || script->script == Script::UpdateScore) noteRefusedCode(*script, request);
    return answerScript(*script, request);
}

// The code that was sent stays out of the log, which says only whether it was absent or wrong.
void ScoreServer::noteRefusedCode(const ScriptInfo& script, const HttpRequest& request) {
    const auto code = request.form.find(std::string(kAccessCodeField));
    if (code != request.form.end() && isAccessCode(code->second, accessCode_)) return;
    log_.note("zorvik-scores: refused " + std::string(script.baseName) + " from " + request.client + ": " +
              (code == request.form.end() ? "no access code sent" : "wrong access code"));
}

// The page has no script and passes nullopt for it. A form without the device field passes nullopt
// as well, while an empty field is passed on as an empty string.
std::optional<HttpReply> ScoreServer::overFairUse(const ScriptInfo* script, const HttpRequest& request) {
    const auto device = request.form.find(std::string(kDeviceIdField));
    const std::optional<std::string_view> limit =
        fairUse_.over(script ? std::optional(script->script) : std::nullopt, request.client,
                      device == request.form.end() ? std::nullopt : std::optional<std::string_view>(device->second));
    if (!limit) return std::nullopt;
    metrics_.limitHit(*limit);
    HttpReply reply = HttpReply::text("Too many requests; try again in a minute.", 429);
    // The same minute as in the text above; change both together.
    reply.headers.emplace_back("Retry-After", "60");
    return reply;
}

HttpReply ScoreServer::answerHealth() {
    try {
        // The result is dropped: what counts is whether the call throws.
        service_.store().advertChance();
        return HttpReply::text("ok\n");
    } catch (const StoreError&) {
        return HttpReply::text("the database does not answer\n", 503);
    }
}

HttpReply ScoreServer::answerMetrics() {
    // Stays -1 when the store fails, so the other figures are still served just when they are
    // needed.
    std::int64_t players = -1;
    try {
        players = static_cast<std::int64_t>(service_.allPlayers()->records);
    } catch (const StoreError&) {
    }
    HttpReply reply = HttpReply::text(metrics_.text(players));
    reply.contentType = "text/plain; version=0.0.4; charset=utf-8";
    return reply;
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
    // Reached only by a value outside the enumeration. With no default case above, the compiler
    // can warn when a new Script is not handled.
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
    // The copy belongs to the thread, not to a server, so a second ScoreServer used on this thread
    // would otherwise be given the first one's list.
    if (copy.owner != this) copy = {this, 0, {}, {}};
    const std::uint64_t before = copy.serial;
    try {
        service_.bestTenReply(copy.text, copy.serial);
    } catch (const StoreError&) {
        return HttpReply::empty(503);
    }
    // With serial 7 before and after the call, the same string is handed out again; with 8, a new
    // one is made. The old string is never changed, so a reply still holding it keeps its text.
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
    // The plain and packed bytes have separate tags, so the encoding must be settled before the
    // client's tag is compared. Otherwise a client could be told that bytes it does not hold are
    // current.
    const std::string& tag = gzip ? all->gzipEtag : all->etag;
    HttpReply reply = matchesTag(request.header("if-none-match"), tag) ? HttpReply::empty(304)
                                                                      : shared(gzip ? all->gzip : all->reply);
    reply.headers = {{"ETag", tag}, {"Vary", "Accept-Encoding"}, {"Cache-Control", "no-cache"}};
    // A 304 has no body whose encoding could be named.
    if (gzip && reply.status == 200) reply.headers.emplace_back("Content-Encoding", "gzip");
    return reply;
}

HttpReply ScoreServer::answerPage(const HttpRequest& request) {
    try {
        std::optional<PageSearch> search;
        // An empty name counts as no search, so the page shows the form without a result line.
        if (const std::string name = searchedName(request.target); !name.empty()) {
            // A name the rules refuse is nobody's; it never reaches the database.
            search = PageSearch{name, checkName(name) == NameProblem::None ? service_.store().find(name) : std::nullopt};
        }
        // The pointer keeps this list alive while the page is built from it.
        const std::shared_ptr<const BestTen> best = service_.bestTen();
        HttpReply reply = HttpReply::text(leaderboardPage(*best, search));
        reply.contentType = "text/html; charset=utf-8";
        return reply;
    } catch (const StoreError&) {
        return HttpReply::empty(503);
    }
}

// Paths without a name here, those of added routes included, become "-". This keeps raw paths out
// of the log and the set of metric labels small.
std::string_view ScoreServer::whatOf(const HttpRequest& request) const {
    if (request.path == "/") return "/";
    if (request.path == "/healthz") return "healthz";
    if (request.path == "/metrics") return "metrics";
    if (const ScriptInfo* script = paths_.find(request.path)) return script->baseName;
    return "-";
}

}  // namespace zorvik::scores
