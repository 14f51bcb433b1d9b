#pragma once
// A loopback TCP peer that misbehaves on purpose, for the network fault tests of the HTTP and
// FTP clients. It listens on a free 127.0.0.1 port; every connection gets the same fault. An
// HTTP peer reads the request (head and body) before it acts; an FTP peer speaks first, as a
// server's greeting does. Every loop is bounded and ends when the peer is destroyed.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

enum class Fault {
    Silent,   // takes the connection, reads, never answers
    Trickle,  // sends its reply one byte a second
    Garbage,  // sends bytes that are no protocol at all, then closes
    Cut,      // sends the first half of its reply, then closes
    Whole,    // sends its reply in full, then closes (a reply over a bound)
};

enum class Speaks { AfterRequest, First };

class FaultPeer {
public:
    FaultPeer(Fault fault, Speaks speaks, std::string reply);
    ~FaultPeer();
    FaultPeer(const FaultPeer&) = delete;
    FaultPeer& operator=(const FaultPeer&) = delete;

    int port() const { return port_; }
    std::string httpBase() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string ftpAddress() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }
    int connections() const { return connections_.load(); }

private:
    void acceptLoop();
    void serve(int socket);
    // Sleeps up to `seconds` in short steps; false once the peer is stopping.
    bool pause(double seconds) const;

    Fault fault_;
    Speaks speaks_;
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A whole HTTP/1.1 200 reply with `body`, closing the connection.
std::string httpReply(const std::string& body);

// The bytes of a reply in no protocol.
std::string garbageBytes();

}  // namespace enginetest
