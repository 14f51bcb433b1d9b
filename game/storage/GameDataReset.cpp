/*
 * Wipes the store while carrying three values across the wipe in memory.
 */
#include "game/storage/GameDataReset.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/settings/StoredSettings.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void resetAllGameData(engine::StoredSettings& settings) {
    constexpr std::array<std::string_view, 3> kept = {kUser, kOcenione, kPowitanie};
    std::array<std::string, kept.size()> values;
    // All reads must finish before `deleteAll`, which spares no key; `kept` and `values` share the
    // index i.
    for (std::size_t i = 0; i < kept.size(); ++i) values[i] = settings.getString(kept[i]);
    settings.deleteAll();
    for (std::size_t i = 0; i < kept.size(); ++i) settings.setString(kept[i], values[i]);
}

}  // namespace zorvik
