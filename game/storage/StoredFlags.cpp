/*
 * Reads a stored text and compares it, whole and case-sensitively, with both words for yes.
 */
#include "game/storage/StoredFlags.hpp"

#include <string>

#include "engine/settings/StoredSettings.hpp"

namespace zorvik {

bool flagSet(const engine::StoredSettings& settings, std::string_view key) {
    const std::string value = settings.getString(key);
    return value == kOn || value == kYes;
}

}  // namespace zorvik
