/*
 * Chooses which token buckets a request draws on, by its script, client address group and device.
 * over() asks them in order and stops at the first that refuses, returning that limit's name;
 * tokens taken before a refusal are not given back.
 */
#include "server/limits/FairUse.hpp"

#include "server/limits/AddressGroup.hpp"

namespace zorvik::scores {

FairUse::FairUse(const ServerSettings& limits, RateLimiter::Clock clock)
    : registerPerAddress_(limits.registerPerAddress, clock),
      registerPerDevice_(limits.registerPerDevice, clock),
      updatePerAddress_(limits.updatePerAddress, clock),
      updatePerDevice_(limits.updatePerDevice, clock),
      checkNamePerAddress_(limits.checkNamePerAddress, clock),
      readsPerAddress_(limits.readsPerAddress, clock) {}

std::optional<std::string_view> FairUse::over(std::optional<Script> script, std::string_view clientAddress,
                                              std::optional<std::string_view> device) {
    const std::string client = addressGroupOf(clientAddress);
    const std::string_view someDevice = device.value_or("");
    // A request without a script takes the default branch, as Time has no case of its own, and so
    // counts as a read.
    switch (script.value_or(Script::Time)) {
        case Script::Register:
            if (!registerPerAddress_.allow(client)) return "register_per_address";
            // Asked only once the address has passed, so a refusal by address costs the device
            // nothing. Requests without a device skip it rather than share one bucket.
            if (device && !registerPerDevice_.allow(someDevice)) return "register_per_device";
            return std::nullopt;
        case Script::UpdateScore:
            if (!updatePerAddress_.allow(client)) return "update_per_address";
            if (device && !updatePerDevice_.allow(someDevice)) return "update_per_device";
            return std::nullopt;
        case Script::CheckName:
            if (!checkNamePerAddress_.allow(client)) return "check_name_per_address";
            return std::nullopt;
        default:
            if (!readsPerAddress_.allow(client)) return "reads_per_address";
            return std::nullopt;
    }
}

}  // namespace zorvik::scores
