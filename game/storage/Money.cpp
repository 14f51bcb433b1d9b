/*
 * Changes to the money go through moneyAfter, which reads the stored text, parses it and adds with
 * a range check. addMoney then writes the sum back as text, while canAddMoney stops before the
 * write, so both accept the same changes. Only the 64-bit range limits the sum; it may be
 * negative.
 */
#include "game/storage/Money.hpp"

#include <limits>
#include <string>

#include "common/text/Numbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

std::optional<std::int64_t> parseMoney(std::string_view text) {
    return text::parseWhole<std::int64_t>(text);
}

std::optional<std::int64_t> readMoney(const engine::StoredSettings& settings) {
    const std::string text = settings.getString(kPieniadze);
    std::optional<std::int64_t> money = parseMoney(text);
    if (!money) engine::Log::error("Pieniadze is not a whole number: \"" + text + "\"; money left unchanged");
    return money;
}

namespace {

// The stored money plus `change`, or nothing (logged) when either step fails.
std::optional<std::int64_t> moneyAfter(const engine::StoredSettings& settings, std::int64_t change) {
    std::optional<std::int64_t> money = readMoney(settings);
    if (!money) return std::nullopt;
    using Limits = std::numeric_limits<std::int64_t>;
    // Signed overflow is undefined, so the room is tested before adding: a change of 5 is refused
    // when the money is above max - 5, and -5 when it is below min + 5. The sign tests keep these
    // subtractions in range too.
    if ((change > 0 && *money > Limits::max() - change) || (change < 0 && *money < Limits::min() - change)) {
        engine::Log::error("Pieniadze would leave the 64-bit range; money left unchanged");
        return std::nullopt;
    }
    return *money + change;
}

}  // namespace

bool addMoney(engine::StoredSettings& settings, std::int64_t change) {
    std::optional<std::int64_t> after = moneyAfter(settings, change);
    if (after) settings.setString(kPieniadze, std::to_string(*after));
    return after.has_value();
}

// The answer holds only until the stored money next changes.
bool canAddMoney(const engine::StoredSettings& settings, std::int64_t change) {
    return moneyAfter(settings, change).has_value();
}

}  // namespace zorvik
