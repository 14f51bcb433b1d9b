/*
 * Loads the folder once and turns each StaticReply into an HttpReply for paths under kPlayPath;
 * for other paths it returns nothing, so ScoreServer goes on to its own. The closure shares
 * ownership of the files, which live as long as a copy of the route does.
 */
#include "server/http/PlayRoute.hpp"

#include <memory>

#include "server/http/StaticFiles.hpp"

namespace zorvik::scores {

ScoreServer::Route playRoute(const std::string& folder) {
    auto files = std::make_shared<const StaticFiles>(folder);
    return [files](const HttpRequest& request) -> std::optional<HttpReply> {
        const std::string_view path = request.path;
        if (request.path + "/" == kPlayPath) {
            HttpReply moved = HttpReply::empty(301);
            moved.headers.emplace_back("Location", std::string(kPlayPath));
            return moved;
        }
        if (!path.starts_with(kPlayPath)) return std::nullopt;
        const StaticReply found = files->answer(request.method, path.substr(kPlayPath.size()),
                                                request.header("accept-encoding"), request.header("if-none-match"));
        HttpReply reply = HttpReply::empty(found.status);
        // StaticFiles sees paths without the prefix, so it is put back here: "sub" is sent on to
        // "/play/sub/".
        if (!found.location.empty()) reply.headers.emplace_back("Location", std::string(kPlayPath) + found.location);
        // A reply without a tag has no file behind it. A 304 has one and needs the headers below.
        if (found.etag.empty()) return reply;
        reply.headers.emplace_back("ETag", found.etag);
        reply.headers.emplace_back("Vary", "Accept-Encoding");
        reply.headers.emplace_back("Cache-Control", "no-cache");
        if (found.gzip) reply.headers.emplace_back("Content-Encoding", "gzip");
        reply.contentType = found.type;
        reply.body = found.body;
        return reply;
    };
}

}  // namespace zorvik::scores
