#pragma once
// The fair-use limits of each script, per client address and per device, in requests a minute
// (0: none). They hold per process; several processes behind one proxy are bounded together by
// the proxy's own limit.
#include <optional>
#include <string_view>

#include "server/limits/RateLimiter.hpp"
#include "common/scores/Scripts.hpp"

namespace zorvik::scores {

struct FairUseLimits {
    int registerPerAddress = 0;
    int registerPerDevice = 0;
    int updatePerAddress = 0;
    int updatePerDevice = 0;
    int checkNamePerAddress = 0;
    // Every other script and the page.
    int readsPerAddress = 0;
};

class FairUse {
public:
    explicit FairUse(const FairUseLimits& limits, RateLimiter::Clock clock = [] { return std::chrono::steady_clock::now(); });

    // The setting whose limit the request goes over ("register_per_address", ...), or nothing.
    // `script` nothing: the page.
    std::optional<std::string_view> over(std::optional<Script> script, std::string_view client,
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
