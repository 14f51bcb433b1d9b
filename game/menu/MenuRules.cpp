/*
 * Small calculations and text rules for the menu, kept free of scene state: each function works
 * from its arguments alone. Inputs outside the expected range are clamped, saturated or given a
 * default.
 */
#include "game/menu/MenuRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/services/Services.hpp"
#include "game/languages/LanguageTable.hpp"

namespace zorvik {

int menuLanguageColumn(std::string_view systemLanguage) {
    if (systemLanguage == "Polish") return kPolishColumn;
    if (systemLanguage == "German") return kGermanColumn;
    if (systemLanguage == "Russian") return kRussianColumn;
    if (systemLanguage == "Czech") return kCzechColumn;
    return kEnglishColumn;
}

// For 601 at level 2 the quotient 150.25 becomes 150. Once 2^level exceeds the initial time the
// result is 0, so callers must cope with a zero charge time.
std::int32_t chargeTimeAtLevel(std::int32_t initial, int level) {
    float divided = float(initial) / std::exp2(float(level));
    return std::int32_t(std::trunc(divided));
}

std::int64_t upgradePrice(std::int16_t base, int level) {
    if (base == 0) return 0;  // 0 x 2^200 would be 0 x infinity
    float price = float(base) * std::exp2(float(level));
    // A float at or beyond 2^63 (or infinite) does not fit; it stays at the largest price.
    constexpr float kLimit = 9223372036854775808.0f;
    // Converting an out-of-range float to an integer is undefined, so the limit is tested first:
    // base 100 at level 60 is about 1.15e20 and returns the maximum.
    if (!(price < kLimit)) return std::numeric_limits<std::int64_t>::max();
    if (!(price > -kLimit)) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(std::trunc(price));
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
int clampLevel(int stored, int highest) { return std::clamp(stored, 0, std::max(highest, 0)); }

// With a count of 0 this still returns 0, which is then no valid index.
int clampDetector(int stored, int count) { return std::clamp(stored, 0, std::max(count - 1, 0)); }

std::string versionSuffix(std::string_view version) {
    std::string out = " ";
    for (std::size_t i = 0; i < std::min<std::size_t>(version.size(), 4); ++i) {
        if (i > 0) out += '.';
        out += version[i];
    }
    return out;
}

std::string dayMonth(const engine::CalendarDay& day) {
    // The remainders keep each number short enough for the buffer; even "-99--99" fits with its
    // terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%02d-%02d", day.day % 100, day.month % 100);
    return text;
}

std::string_view flippedSwitch(std::string_view value) { return value == "ON" ? "OFF" : "ON"; }

int nextLanguage(int current, int count) { return current >= 0 && current < count - 1 ? current + 1 : 0; }

}  // namespace zorvik
