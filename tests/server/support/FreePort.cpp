/*
 * Binds a socket to loopback port 0, reads back the number the kernel chose and closes the socket
 * again, so the returned port is not reserved for the caller.
 */
#include "tests/server/support/FreePort.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zorvik::scores::testing {

int freeLoopbackPort() {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // A bind needs no listen here: it alone fixes the number that getsockname reports.
    if (sock < 0 || bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free loopback port");
    close(sock);
    return ntohs(address.sin_port);
}

}  // namespace zorvik::scores::testing
