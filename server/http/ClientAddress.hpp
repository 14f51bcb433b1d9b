#pragma once
// Who sent a request: the peer, unless the peer is a proxy the operator trusts, whose
// X-Forwarded-For names the client (the last address it added, since a client may send the
// header itself with made-up addresses before it).
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::scores {

class TrustedProxies {
public:
    TrustedProxies() = default;
    // Addresses separated by commas or spaces ("127.0.0.1, ::1").
    explicit TrustedProxies(std::string_view list);

    bool trusts(std::string_view peer) const;
    std::string clientOf(std::string_view peer, std::string_view forwardedFor) const;

private:
    std::vector<std::string> addresses_;
};

}  // namespace zorvik::scores
