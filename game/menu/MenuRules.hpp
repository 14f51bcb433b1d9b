#pragma once
// The menu's sharp rules, apart from the scene: the first-language table, charge times and
// prices by level, the version and date texts, the round lengths and the switch values.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct CalendarDay;
}

namespace zorvik {

// The menu's own choice of a first language column (it differs from the boot scene's: Czech has
// a column here, Turkish does not).
int menuLanguageColumn(std::string_view systemLanguage);

// The full charge time at upgrade level `level`: initial / 2^level in float, truncated.
std::int32_t chargeTimeAtLevel(std::int32_t initial, int level);

// The price of the next level: base × 2^level in float, truncated toward zero; saturates at the
// 64-bit range instead of overflowing.
std::int64_t upgradePrice(std::int16_t base, int level);

// A stored level kept within 0..highest.
int clampLevel(int stored, int highest);

// The chosen detector kept within 0..count-1.
int clampDetector(int stored, int count);

// " 1.2.3.4" from a version text "1234": a space, then its first four characters joined by dots.
std::string versionSuffix(std::string_view version);

// "dd-MM", two digits each.
std::string dayMonth(const engine::CalendarDay& day);

// A player switch pressed: "ON" becomes "OFF", anything else "ON".
std::string_view flippedSwitch(std::string_view value);

// The older language button: the next column, back to 0 after count - 1 (and from outside the table).
int nextLanguage(int current, int count);

}  // namespace zorvik
