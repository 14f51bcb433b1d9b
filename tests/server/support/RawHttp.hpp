#pragma once
// One HTTP exchange on a socket of its own from a chosen loopback address (127.0.0.2, ...), as a
// client elsewhere on the internet would connect: the server tells clients apart by address.
#include <string>

namespace zorvik::scores::testing {

struct RawReply {
    int status = 0;  // 0: no reply
    std::string text;  // head and body as received
};

// A socket connected from `source` that has sent nothing yet; -1 when it cannot connect.
int connectFrom(int port, const std::string& source);

// Sends `request` as it is and reads until the server has sent one whole reply or closed.
RawReply rawExchange(int port, const std::string& source, const std::string& request);

// The status of a GET of "Czas.php" from `source` on a connection of its own.
int timeStatusFrom(int port, const std::string& source);

// A form POST to `path` from `source`, with optional extra header lines ("Name: value\r\n").
RawReply postFrom(int port, const std::string& source, const std::string& path, const std::string& body,
                  const std::string& extraHeaders = "");

}  // namespace zorvik::scores::testing
