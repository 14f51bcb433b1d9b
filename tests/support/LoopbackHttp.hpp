#pragma once
// HTTP peers on 127.0.0.1 for network tests: a small endpoint that answers what a test tells it
// and records what it was sent; a port where a server listens but never answers; a closed port.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace enginetest {

struct SeenRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string acceptEncoding;
    std::string body;
    // Form fields in the order they came.
    std::vector<std::pair<std::string, std::string>> fields;
};

struct CannedReply {
    int status = 200;
    std::string body;
    // Sent this many seconds late (a slow server).
    double delaySeconds = 0;
};

class LoopbackEndpoint {
public:
    // Plain HTTP; with a certificate and key (PEM files), HTTPS.
    LoopbackEndpoint();
    LoopbackEndpoint(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackEndpoint();

    // "http://127.0.0.1:PORT/" (or https).
    std::string base() const;
    int port() const { return port_; }
    // What a path (such as "/Czas.php") answers; an unknown path answers 404.
    void answer(const std::string& path, CannedReply reply);
    std::vector<SeenRequest> seen() const;

private:
    void serve();

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, CannedReply> replies_;
    std::vector<SeenRequest> seen_;
    std::thread thread_;
};

// A port where connections are taken (by the kernel) but nothing is ever read or answered.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// A loopback port nothing listens on (it was free a moment ago).
int closedPort();

// A self-signed certificate for 127.0.0.1 (or the subject alternative name given, such as
// "DNS:elsewhere.invalid") and its key, in a fresh folder; removed at the end.
struct TestCertificate {
    explicit TestCertificate(const std::string& altName = "IP:127.0.0.1");
    ~TestCertificate();
    std::string folder, certificate, key;
};

}  // namespace enginetest
