#include "game/menu/shop/ShopRules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/storage/StoredKeys.hpp"

namespace zorvik {

std::int64_t upgradePrice(std::int16_t base, int level) {
    if (base == 0) return 0;  // 0 x 2^200 would be 0 x infinity
    const float price = float(base) * std::exp2(float(level));
    // 2^63 is exact in float; anything at or past it (or an infinity) would not convert.
    constexpr float kLimit = 9223372036854775808.0f;
    if (!(price < kLimit)) return std::numeric_limits<std::int64_t>::max();
    if (!(price > -kLimit)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(price);
}

int clampLevel(int stored, int highest) { return std::clamp(stored, 0, std::max(highest, 0)); }

int clampDetector(int stored) { return std::clamp(stored, 0, kDetectorCount - 1); }

bool isDetector(int number) { return number >= 0 && number < kDetectorCount; }

int roundLengthMinutes(int stored) {
    switch (stored) {
        case 1: case 5: case 10: case 20: return stored;
        default: return 10;
    }
}

int nextRoundLength(int minutes) {
    if (minutes == 5) return 10;
    if (minutes == 10) return 20;
    return 5;
}

int nextBackground(int stored) { return stored == 1 ? 2 : 1; }

}  // namespace zorvik
