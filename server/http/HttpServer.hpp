#pragma once
// HTTP/1.1 on an event loop (Boost.Beast over Asio): a connection costs a little memory and no
// thread while it waits, so clients that send slowly or keep connections open starve nobody.
// Every request is bounded by HttpLimits while it is read; connections are counted in all and
// per client address. The routes are one handler, run on the loop's threads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/ClientAddress.hpp"
#include "server/http/HttpLimits.hpp"
#include "server/http/HttpMessage.hpp"

namespace zorvik::scores {

// Connections the kernel holds for the server before it takes them, for bursts of clients.
inline constexpr int kListenQueue = 4096;

struct HttpOptions {
    HttpLimits limits;
    // PEM files; both empty: plain HTTP.
    std::string tlsCertificate;
    std::string tlsKey;
    TrustedProxies trustedProxies;
    // The loop's threads; a handler that waits for the database holds one.
    int threads = 4;
};

class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    // A limit that refused a connection or a request: "connections", "connections_per_address",
    // "head", "body", "deadline", "encoding".
    using LimitHit = std::function<void(std::string_view limit)>;

    // Throws std::runtime_error naming the TLS settings when their files cannot be used.
    HttpServer(Handler handler, HttpOptions options, LimitHit onLimit);
    ~HttpServer();

    // Binds and listens; port 0 takes a free one. Returns the port, or 0 when it cannot bind.
    int bind(const std::string& host, int port);
    // Serves until stop() is called (from another thread); the requests being answered finish.
    void run();
    void stop();
    bool isTls() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zorvik::scores
