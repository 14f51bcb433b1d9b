/*
 * Limits a stored number to the lengths a round may have; a missing key goes in as 0, which the
 * switch turns into 10.
 */
#include "game/storage/RoundLength.hpp"

#include "engine/settings/StoredSettings.hpp"

namespace zorvik {

int roundLength(int stored) {
    switch (stored) {
        case 1:
        case 5:
        case 10:
        case 20: return stored;
        default: return 10;
    }
}

int storedRoundLength(const engine::StoredSettings& settings, std::string_view key) {
    return roundLength(settings.hasKey(key) ? settings.getInt(key) : 0);
}

}  // namespace zorvik
