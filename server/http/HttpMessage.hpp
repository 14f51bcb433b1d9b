#pragma once
// A request as the HTTP layer hands it to the server's routes, and the reply a route gives back.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvik::scores {

// Decoded form fields, from the query and from a form-encoded body.
using FormFields = std::multimap<std::string, std::string>;

struct HttpRequest {
    std::string method;
    // As sent ("/?name=Jan+Kowalski"), and its path decoded.
    std::string target;
    std::string path;
    FormFields form;
    // Names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
    // The client's address: the peer's, or the one a trusted proxy forwarded.
    std::string client;

    // The first value of the header (name in lower case), empty when absent.
    std::string_view header(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    // Shared, so a list kept by the server goes out without a copy.
    std::shared_ptr<const std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;

    static HttpReply text(std::string body, int status = 200);
    static HttpReply empty(int status);
    std::size_t bodySize() const { return body ? body->size() : 0; }
};

}  // namespace zorvik::scores
