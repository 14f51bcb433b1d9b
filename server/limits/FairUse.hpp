#pragma once
// The fair-use limits of each script, per client address (an IPv6 client by its /64,
// AddressGroup.hpp) and per device, in requests a minute (0: none). They hold per process;
// several processes behind one proxy are bounded together by the proxy's own limit.
#include <optional>
#include <string_view>

#include "server/limits/RateLimiter.hpp"
#include "common/scores/Scripts.hpp"
#include "server/config/ServerSettings.hpp"

namespace zorvik::scores {

class FairUse {
public:
    // The limits of the settings' [server] section (reads_per_address: every other script and the page).
    explicit FairUse(const ServerSettings& limits,
                     RateLimiter::Clock clock = [] { return std::chrono::steady_clock::now(); });

    // The setting whose limit the request goes over ("register_per_address", ...), or nothing.
    // `script` nothing: the page.
    std::optional<std::string_view> over(std::optional<Script> script, std::string_view clientAddress,
                                         std::optional<std::string_view> device);

private:
    RateLimiter registerPerAddress_;
    RateLimiter registerPerDevice_;
    RateLimiter updatePerAddress_;
    RateLimiter updatePerDevice_;
    RateLimiter checkNamePerAddress_;
    RateLimiter readsPerAddress_;
};

}  // namespace zorvik::scores
