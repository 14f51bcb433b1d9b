/*
 * Serves canned replies to GET and POST requests over HTTP or HTTPS, and hands out loopback ports
 * that stay silent or refuse. Both constructors end in serve(), which binds a port, starts the
 * listening thread and waits until the server runs. One handler takes the requests: it stores what
 * came in, then looks up the reply by path. The test's thread reaches the same two containers
 * through answer() and seen(), so one mutex guards them.
 */
#include "tests/support/LoopbackHttp.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <httplib.h>

namespace enginetest {
namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to a free loopback port, and the port.
std::pair<int, int> boundSocket() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port; getsockname then writes the chosen one back into
    // the address.
    sockaddr_in address = loopback(0);
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("no loopback socket");
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    return {s, ntohs(address.sin_port)};
}

}  // namespace

LoopbackEndpoint::LoopbackEndpoint() : server_(std::make_unique<httplib::Server>()) { serve(); }

LoopbackEndpoint::LoopbackEndpoint(const std::string& certificateFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())), tls_(true) {
    serve();
}

void LoopbackEndpoint::serve() {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        SeenRequest seen{request.method, request.path, request.get_header_value("Content-Type"),
                         request.get_header_value("Accept-Encoding"), request.body, {}};
        // Fields are split only when the content type matches exactly; otherwise they stay empty
        // and just the raw body is kept.
        if (seen.contentType == "application/x-www-form-urlencoded")
            for (std::size_t begin = 0; begin < request.body.size();) {
                // With no further '&', find gives npos and min cuts at the end of the body. For
                // "a=1&b=2" the first pass takes "a=1" and sets begin to 4; the second takes "b=2"
                // up to 7, and begin 8 ends the loop.
                std::size_t end = std::min(request.body.find('&', begin), request.body.size());
                std::string pair = request.body.substr(begin, end - begin);
                std::size_t eq = std::min(pair.find('='), pair.size());
                // A pair without '=' becomes a name with an empty value, since eq is then the
                // pair's size. The true flag also turns '+' into a space, so "a+b%21" is stored as
                // "a b!".
                seen.fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                                         httplib::detail::decode_url(pair.substr(std::min(eq + 1, pair.size())), true));
                begin = end + 1;
            }
        CannedReply reply{404, "", 0};
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply goes out, so a test that has its response finds the
            // request in seen().
            seen_.push_back(std::move(seen));
            if (auto it = replies_.find(request.path); it != replies_.end()) reply = it->second;
        }
        // The lock is already released here, so a slow reply does not block answer(), seen() or
        // another request's lookup.
        if (reply.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback endpoint found no port");
    // The port is bound before this thread starts, so base() is right as soon as the constructor
    // returns. The wait below also gives the destructor a running server to stop.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackEndpoint::~LoopbackEndpoint() {
    // Stopping makes listen_after_bind return; without it the join would wait forever.
    server_->stop();
    thread_.join();
}

std::string LoopbackEndpoint::base() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackEndpoint::answer(const std::string& path, CannedReply reply) {
    std::lock_guard lock(mutex_);
    // A second answer for the same path replaces the first and holds for requests looked up from
    // then on.
    replies_[path] = std::move(reply);
}

std::vector<SeenRequest> LoopbackEndpoint::seen() const {
    std::lock_guard lock(mutex_);
    // The copy is made under the lock, as the server may be adding requests meanwhile.
    return seen_;
}

SilentPort::SilentPort() {
    std::tie(socket_, port_) = boundSocket();
    if (::listen(socket_, 16) != 0) throw std::runtime_error("the silent port cannot listen");
}

SilentPort::~SilentPort() { ::close(socket_); }

int closedPort() {
    auto [s, port] = boundSocket();
    ::close(s);
    return port;
}

TestCertificate::TestCertificate(const std::string& altName) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-cert-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the certificate");
    folder = pattern;
    certificate = folder + "/cert.pem";
    key = folder + "/key.pem";
    // -nodes leaves the key without a passphrase, so a server can load it with nobody there to
    // type one.
    std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                          "-addext subjectAltName=" + altName + " -keyout " +
                          key + " -out " + certificate + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
}

TestCertificate::~TestCertificate() { std::filesystem::remove_all(folder); }

}  // namespace enginetest
