#pragma once
// Yes-no values in the store: the player's switches read "ON" / "OFF", facts "T" / "N".
#include <string_view>

namespace engine {
class StoredSettings;
}

namespace zorvik {

inline constexpr std::string_view kOn = "ON";
inline constexpr std::string_view kOff = "OFF";
inline constexpr std::string_view kYes = "T";
inline constexpr std::string_view kNo = "N";

// True when the key holds "ON" or "T"; absent, "OFF", "N" or anything else is not set.
bool flagSet(const engine::StoredSettings& settings, std::string_view key);

}  // namespace zorvik
