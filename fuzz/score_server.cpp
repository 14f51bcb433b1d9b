// The score server's request handling without sockets: a request line, headers and a form body,
// decoded as the HTTP layer decodes them, answered by the server on an in-memory database.
// Every reply is one the server means to give; a database failure (503) here is a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/Check.hpp"
#include "server/config/ServerSettings.hpp"
#include "server/http/HeaderValues.hpp"
#include "server/http/RequestLog.hpp"
#include "server/http/UrlForm.hpp"
#include "server/http/ScoreServer.hpp"
#include "server/protocol/ScoreService.hpp"
#include "server/store/ConnectionPool.hpp"
#include "server/store/FairTurns.hpp"
#include "server/store/PlayerStore.hpp"
#include "server/store/SqliteConnection.hpp"

namespace {

using namespace zorvik::scores;

struct Server {
    ServerSettings settings = [] {
        ServerSettings s = defaultServerSettings();
        s.scriptSuffix = "Fz";
        s.accessCode = "kod";
        return s;
    }();
    PlayerStore store{std::make_unique<ConnectionPool>(
                          [] { return std::make_unique<SqliteConnection>(":memory:", std::make_shared<FairTurns>(1)); }, 1),
                      Engine::Sqlite, settings.advertChance};
    ScoreService service{store, settings.accessCode};
    RequestLog log{[](std::string_view) {}};
    ScoreServer server{service, settings, log};
};

// Up to the first "\n", the rest, and the rest's remainder after it.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

// "METHOD TARGET\nName: value\n...\n\nbody", as the HTTP layer fills a request from the wire.
HttpRequest requestOf(std::string_view text) {
    HttpRequest request;
    const std::string_view line = takeLine(text);
    const std::size_t space = line.find(' ');
    request.method = std::string(line.substr(0, space));
    request.target = space == std::string_view::npos ? "" : std::string(line.substr(space + 1));
    const std::size_t question = request.target.find('?');
    request.path = decodeUrl(std::string_view(request.target).substr(0, question), false);
    if (question != std::string::npos) parseForm(std::string_view(request.target).substr(question + 1), request.form);
    for (std::string_view header = takeLine(text); !header.empty(); header = takeLine(text)) {
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        request.headers.emplace_back(lowered(header.substr(0, colon)), std::string(value));
    }
    if (request.header("content-type").starts_with("application/x-www-form-urlencoded")) parseForm(text, request.form);
    request.client = "127.0.0.1";
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server* const server = new Server;
    const HttpRequest request = requestOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const int status = server->server.answer(request).status;
    FUZZ_CHECK(status == 200 || status == 304 || status == 404 || status == 405 || status == 429);
    return 0;
}
