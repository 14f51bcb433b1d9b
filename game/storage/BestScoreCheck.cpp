#include "game/storage/BestScoreCheck.hpp"

#include <climits>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/GameDataReset.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

// Half to even, with the quotient split into whole part and fraction in double precision.
double roundHalfToEven(float quotient) {
    const double q = quotient;
    const double whole = std::trunc(q);
    const double fraction = q - whole;
    const bool positive = q >= 0;
    if (fraction != (positive ? 0.5 : -0.5)) return positive ? std::floor(q + 0.5) : std::ceil(q - 0.5);
    if (std::fmod(whole, 2.0) == 0) return whole;
    return positive ? whole + 1 : whole - 1;
}

}  // namespace

int checkValue(int bestScore, float divisor) {
    const double rounded = roundHalfToEven(static_cast<float>(bestScore) / divisor);
    if (rounded >= double(INT_MAX)) return INT_MAX;
    if (rounded <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

void runBestScoreCheck(engine::StoredSettings& settings, float divisor) {
    const int expected = checkValue(settings.getInt(kNajlepszyWynik), divisor);
    if (!settings.hasKey(kTest)) {
        settings.setInt(kTest, expected);
        return;
    }
    if (expected == settings.getInt(kTest)) return;
    resetAllGameData(settings);
    engine::Log::warning("Zmodyfikowałeś parametry gry!");
}

}  // namespace zorvik
