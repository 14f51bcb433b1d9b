/*
 * Stateless choices made from the value passed in; a round length outside the cycle, such as 7,
 * goes to 5.
 */
#include "game/menu/shop/ShopRules.hpp"

#include "game/storage/StoredKeys.hpp"

namespace zorvik {

bool isDetector(int number) { return number >= 0 && number < kDetectorCount; }

int nextRoundLength(int minutes) {
    if (minutes == 5) return 10;
    if (minutes == 10) return 20;
    return 5;
}

int nextBackground(int stored) { return stored == 1 ? 2 : 1; }

}  // namespace zorvik
