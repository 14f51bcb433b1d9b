/*
 * Decides which address a request counts as coming from. The configured list is split once into
 * strings, and a peer is compared with them as text.
 */
#include "server/http/ClientAddress.hpp"

#include <algorithm>

#include "server/http/HeaderValues.hpp"

namespace zorvik::scores {

TrustedProxies::TrustedProxies(std::string_view list) {
    std::string item;
    // The added comma ends the last item; "a, b" gives "a", an empty item that is skipped, and
    // "b".
    for (char c : std::string(list) + ",") {
        if (c == ',' || c == ' ') {
            if (!item.empty()) addresses_.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
}

bool TrustedProxies::trusts(std::string_view peer) const {
    return std::find(addresses_.begin(), addresses_.end(), peer) != addresses_.end();
}

std::string TrustedProxies::clientOf(std::string_view peer, std::string_view forwardedFor) const {
    if (!trusts(peer)) return std::string(peer);
    const std::size_t comma = forwardedFor.rfind(',');
    const std::string_view last = trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    // An absent header or an empty last entry falls back to the peer.
    return last.empty() ? std::string(peer) : std::string(last);
}

}  // namespace zorvik::scores
