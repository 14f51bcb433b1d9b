/*
 * Looks up request headers and builds the plain replies that routes and the session send.
 */
#include "server/http/HttpMessage.hpp"

namespace zorvik::scores {

// The comparison is exact and the view points into this request, so it must not outlive it.
std::string_view HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

HttpReply HttpReply::text(std::string body, int status) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::make_shared<const std::string>(std::move(body));
    return reply;
}

HttpReply HttpReply::empty(int status) {
    HttpReply reply;
    reply.status = status;
    return reply;
}

}  // namespace zorvik::scores
