/*
 * Listens for connections and spreads them over several event loops, each run by one thread. An
 * accepted socket is first counted against the limits, then either told the server is busy or
 * handed to a session together with its place in the counts. bind() has to succeed before run(),
 * which blocks until stop() ends the loops.
 */
#include "server/http/HttpServer.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>

#include "server/http/HttpSession.hpp"
#include "server/limits/AddressGroup.hpp"

namespace zorvik::scores {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// After the process ran out of file descriptors, accepting is tried again this much later.
constexpr std::chrono::milliseconds kAcceptRetry{100};

// No certificate path means plain HTTP and an empty result. The key is loaded only once the
// certificate chain was, so the error thrown is that of the first step that failed.
std::optional<asio::ssl::context> tlsContext(const HttpOptions& options) {
    if (options.tlsCertificate.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    error_code error;
    context.use_certificate_chain_file(options.tlsCertificate, error);
    if (!error) context.use_private_key_file(options.tlsKey, asio::ssl::context::pem, error);
    if (error)
        throw std::runtime_error("server.tls_certificate and server.tls_key: cannot use the certificate or its key (" +
                                 error.message() + ")");
    return context;
}

// An IPv4 client on an IPv6 socket appears as a mapped address. It is turned back to plain IPv4
// text, so it matches the trusted proxies and the counts under one spelling.
std::string addressText(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

void answerBusy(tcp::socket& socket) {
    static constexpr std::string_view kBusy =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    error_code ignored;
    // One write that does not wait: a client that takes nothing cannot hold up accepting. The
    // socket closes when admit() returns.
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(kBusy.data(), kBusy.size()), ignored);
}

void accept(HttpServer::Impl& server);

void admit(HttpServer::Impl& server, tcp::socket socket) {
    error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    // The client has already gone, and its socket closes here without having been counted.
    if (error) return;
    std::string peer = addressText(remote.address());
    // The place is counted under the address group, but trust is judged on the exact peer. From
    // here the slot owns the place, and any return gives it back.
    ConnectionCounts::Taken taken = server.counts.take(addressGroupOf(peer), !server.options.trustedProxies.trusts(peer));
    if (taken.refusal != ConnectionCounts::Refusal::None) {
        server.onLimit(taken.refusal == ConnectionCounts::Refusal::Total ? "connections" : "connections_per_address");
        return answerBusy(socket);
    }
    socket.set_option(tcp::no_delay(true), error);
    startSession(server, std::move(socket), std::move(taken.slot), std::move(peer));
}

// Keeps one accept pending and starts the next when it completes. Sockets go round the loops: with
// 4 loops, the connections get 0, 1, 2, 3, 0 and so on, and a connection's handlers stay on the
// loop it was given.
void accept(HttpServer::Impl& server) {
    asio::io_context& loop = *server.loops[server.nextLoop++ % server.loops.size()];
    server.acceptor.async_accept(loop, [&server](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !server.acceptor.is_open()) return;
        if (error) {
            // Accepting again at once would most likely fail the same way and keep the thread
            // busy, so the timer puts a pause between the tries.
            server.acceptRetry.expires_after(kAcceptRetry);
            server.acceptRetry.async_wait([&server](error_code e) {
                if (!e) accept(server);
            });
            return;
        }
        admit(server, std::move(socket));
        accept(server);
    });
}

std::vector<std::unique_ptr<asio::io_context>> makeLoops(int threads) {
    std::vector<std::unique_ptr<asio::io_context>> loops;
    // At least one loop, since others use loops.front() unchecked. The hint 1 tells Asio that a
    // single thread runs the loop, which run() keeps to.
    for (int i = 0; i < std::max(threads, 1); ++i) loops.push_back(std::make_unique<asio::io_context>(1));
    return loops;
}

}  // namespace

// The counts, TLS context and loops are made from the stored `options`, as `o` has been moved
// from; `options` must therefore be declared before them in Impl.
HttpServer::Impl::Impl(Handler h, HttpOptions o, LimitHit l)
    : handler(std::move(h)),
      options(std::move(o)),
      onLimit(std::move(l)),
      counts(options.limits.connections, options.limits.connectionsPerAddress),
      tls(tlsContext(options)),
      loops(makeLoops(options.threads)) {}

HttpServer::HttpServer(Handler handler, HttpOptions options, LimitHit onLimit)
    : impl_(std::make_unique<Impl>(std::move(handler), std::move(options), std::move(onLimit))) {}

HttpServer::~HttpServer() = default;

int HttpServer::bind(const std::string& host, int port) {
    error_code error;
    tcp::resolver resolver(*impl_->loops.front());
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) return 0;
    // Only the first address found is tried.
    const tcp::endpoint endpoint = *found.begin();
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(kListenQueue, error);
    if (error) {
        acceptor.close(error);
        return 0;
    }
    return acceptor.local_endpoint().port();
}

void HttpServer::run() {
    accept(*impl_);
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
    // A loop without work returns from run() at once; the guards keep the loops alive until stop()
    // while they have no connection.
    for (const auto& loop : impl_->loops) busy.push_back(asio::make_work_guard(*loop));
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < impl_->loops.size(); ++i)
        threads.emplace_back([loop = impl_->loops[i].get()] { loop->run(); });
    // The calling thread serves the first loop itself, so 4 loops need 3 more threads.
    impl_->loops.front()->run();
    for (std::thread& thread : threads) thread.join();
}

void HttpServer::stop() {
    // Posted, so the acceptor is closed on a loop's thread and not on the caller's. A stopped loop
    // lets its current handler return and starts no other.
    asio::post(*impl_->loops.front(), [this] {
        error_code ignored;
        impl_->acceptor.close(ignored);
        for (const auto& loop : impl_->loops) loop->stop();
    });
}

bool HttpServer::isTls() const { return impl_->tls.has_value(); }

}  // namespace zorvik::scores
