/*
 * Keeps a check number beside the best score. raiseBestScore writes the two together;
 * runBestScoreCheck recomputes the number later and resets the game data on a mismatch. Both need
 * the same divisor, and other code that changes the best score must update the number too.
 */
#include "game/storage/BestScoreCheck.hpp"

#include <climits>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/GameDataReset.hpp"
#include "game/storage/Rounding.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

int checkValue(int bestScore, float divisor) {
    // With divisor 10, a score of 25 gives 2.5 and rounds to 2, while 35 gives 3.5 and rounds to
    // 4.
    const double rounded = roundHalfToEven(static_cast<float>(bestScore) / divisor);
    // Casting a double outside the int range is undefined, so the ends are handled first.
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

bool raiseBestScore(engine::StoredSettings& settings, float divisor) {
    const int points = settings.getInt(kPunkty);
    // An equal score is not a new best and writes nothing.
    if (points <= settings.getInt(kNajlepszyWynik)) return false;
    settings.setInt(kNajlepszyWynik, points);
    settings.setInt(kTest, checkValue(points, divisor));
    return true;
}

}  // namespace zorvik
