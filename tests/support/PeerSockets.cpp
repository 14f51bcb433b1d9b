/*
 * Wraps the poll, listen, send and sleep calls so that a peer's thread can wait in bounded steps
 * and survive a client that disconnects.
 */
#include "tests/support/PeerSockets.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace enginetest {

// Also true when the other side has closed, since poll reports that too; false on a time-out or a
// poll error.
bool readable(int socket, int milliseconds) {
    pollfd p{socket, POLLIN, 0};
    return ::poll(&p, 1, milliseconds) > 0;
}

int listenOnLoopback(int& port, int backlog) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, backlog) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        if (s >= 0) ::close(s);
        return -1;
    }
    port = ntohs(a.sin_port);
    return s;
}

void sendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, so the loop goes on from there. MSG_NOSIGNAL turns
        // a closed connection into an error return instead of a SIGPIPE that would end the
        // process.
        ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += std::size_t(n);
    }
}

bool pauseUnlessStopping(double seconds, const std::atomic<bool>& stopping) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (stopping) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPeerStepMilliseconds));
    }
    // Catches a stop that was set during the last sleep.
    return !stopping;
}

}  // namespace enginetest
