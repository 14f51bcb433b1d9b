/*
 * Plays a misbehaving server on a loopback port. An acceptor thread gives each connection its own
 * worker, which may first read the request and then acts out the configured fault. The loops wait
 * in short steps and check the shared stopping_ flag, so the destructor can set it and then join
 * the acceptor and the workers.
 */
#include "tests/support/FaultPeer.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/support/PeerSockets.hpp"

namespace enginetest {
namespace {

// A client that sends no more is read from at most this long before the peer acts anyway.
constexpr int kRequestWaitSteps = 250;

// Reads a request head and a body of its Content-Length, or what came before the client paused.
void readRequest(int socket, const std::atomic<bool>& stopping) {
    std::string seen;
    for (int step = 0; step < kRequestWaitSteps && !stopping; ++step) {
        if (!readable(socket, kPeerStepMilliseconds)) continue;
        char buffer[4096];
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        // Zero means the client closed its side and a negative value is an error; either way no
        // more of the request will come.
        if (n <= 0) return;
        seen.append(buffer, std::size_t(n));
        std::size_t head = seen.find("\r\n\r\n");
        if (head == std::string::npos) continue;
        std::size_t length = 0;
        if (std::size_t at = seen.find("Content-Length: "); at != std::string::npos && at < head)
            length = std::stoul(seen.substr(at + 16));
        // The 4 is the blank line's CRLF CRLF. With the head ending at offset 50 and a
        // Content-Length of 10, the request is complete at 64 bytes. Without that header the
        // length stays 0 and the head alone is enough.
        if (seen.size() >= head + 4 + length) return;
    }
}

}  // namespace

std::string httpReply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string garbageBytes() {
    static constexpr char kBytes[] = "\x16\x03\xff\x00garbage \x7f\x01 no protocol\r\n\r\n";
    return std::string(kBytes, sizeof kBytes - 1);  // the zero byte inside belongs to it
}

// With Fault::Garbage the given reply is ignored and garbageBytes() is sent instead.
FaultPeer::FaultPeer(Fault fault, Speaks speaks, std::string reply)
    : fault_(fault), speaks_(speaks), reply_(fault == Fault::Garbage ? garbageBytes() : std::move(reply)) {
    listener_ = listenOnLoopback(port_, 64);
    if (listener_ < 0) throw std::runtime_error("the fault peer has no loopback port");
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FaultPeer::~FaultPeer() {
    stopping_ = true;
    // The acceptor is the only thread that adds workers, so once it is joined the list below
    // cannot grow.
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& t : workers_) t.join();
    ::close(listener_);
}

bool FaultPeer::pause(double seconds) const { return pauseUnlessStopping(seconds, stopping_); }

void FaultPeer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_, kPeerStepMilliseconds)) continue;
        int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        ++connections_;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

void FaultPeer::serve(int socket) {
    if (speaks_ == Speaks::AfterRequest) readRequest(socket, stopping_);
    switch (fault_) {
        case Fault::Silent:
            // Drains what comes until the client gives up or the peer stops.
            while (!stopping_) {
                if (!readable(socket, kPeerStepMilliseconds)) continue;
                char buffer[512];
                if (::recv(socket, buffer, sizeof buffer, 0) <= 0) return;
            }
            return;
        case Fault::Trickle:
            for (char c : reply_) {
                // MSG_NOSIGNAL turns a write to a client that has gone into an error; otherwise
                // SIGPIPE could end the whole test program.
                if (::send(socket, &c, 1, MSG_NOSIGNAL) != 1 || !pause(1.0)) return;
            }
            return;
        case Fault::Garbage:
        case Fault::Whole: sendAll(socket, reply_); return;
        case Fault::Cut: sendAll(socket, reply_.substr(0, reply_.size() / 2)); return;
    }
}

}  // namespace enginetest
