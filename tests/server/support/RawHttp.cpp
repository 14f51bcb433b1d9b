/*
 * Speaks HTTP/1.1 over plain IPv4 sockets so that a test can choose the client's source address.
 * The GET and POST helpers build the request text and hand it to one exchange function, which
 * connects, sends, collects the reply and closes the socket. Each exchange has its own connection
 * and nothing is kept between calls. A failed connect or send yields status 0 and empty text.
 */
#include "tests/server/support/RawHttp.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

namespace zorvik::scores::testing {
namespace {

sockaddr_in loopback(const std::string& address, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1) throw std::invalid_argument("bad address " + address);
    return a;
}

// The reply is whole once the blank line and Content-Length more bytes are there: with the blank
// line at 50 and a length of 5, that is 50 + 4 + 5 = 59 bytes. Without that header the head alone
// is enough.
bool wholeReply(const std::string& text) {
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    static const std::regex length("\r\n[Cc]ontent-[Ll]ength: *([0-9]+)");
    std::smatch m;
    // Keeps the line break after the last header and leaves the body out, so that body text is not
    // mistaken for a header.
    const std::string head = text.substr(0, end + 2);
    if (!std::regex_search(head, m, length)) return true;
    return text.size() >= end + 4 + std::stoul(m[1]);
}

}  // namespace

int connectFrom(int port, const std::string& source) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // A silent server makes recv fail after 10 seconds, which ends the reading loop instead of
    // hanging the test.
    timeval guard{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    // Port 0 lets the system pick the source port; binding before connecting is what fixes the
    // source address.
    sockaddr_in from = loopback(source, 0);
    sockaddr_in to = loopback("127.0.0.1", port);
    if (::bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

RawReply rawExchange(int port, const std::string& source, const std::string& request) {
    RawReply reply;
    const int s = connectFrom(port, source);
    if (s < 0) return reply;
    if (::send(s, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        ::close(s);
        return reply;
    }
    char buffer[4096];
    while (!wholeReply(reply.text)) {
        const ssize_t got = ::recv(s, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        reply.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(s);
    // "HTTP/1.1 " takes 9 characters, so the three status digits end at the twelfth.
    if (reply.text.starts_with("HTTP/1.1 ") && reply.text.size() >= 12) reply.status = std::stoi(reply.text.substr(9, 3));
    return reply;
}

int timeStatusFrom(int port, const std::string& source) {
    return rawExchange(port, source, "GET /Czas.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n").status;
}

RawReply postFrom(int port, const std::string& source, const std::string& path, const std::string& body,
                  const std::string& extraHeaders) {
    return rawExchange(port, source,
                       "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders +
                           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body);
}

}  // namespace zorvik::scores::testing
