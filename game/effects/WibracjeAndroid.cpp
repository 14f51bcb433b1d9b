/*
 * Limits a vibration's length to the range of an int before the narrowing cast: -5 becomes 0, and
 * a longer value becomes the largest int.
 */
#include "game/effects/WibracjeAndroid.hpp"

#include <algorithm>
#include <limits>

#include "engine/services/Services.hpp"

namespace zorvik {

void WibracjeAndroid::Vibrate(engine::Services& services, std::int64_t milliseconds) {
    auto ms = std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
    services.vibrate(int(ms));
}

}  // namespace zorvik
