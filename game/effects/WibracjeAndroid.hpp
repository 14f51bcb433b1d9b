#pragma once
// The phone's vibration, reached through the platform's device services; on a desktop the
// services rumble a gamepad or log the call.
#include <cstdint>

namespace engine {
class Services;
}

namespace zorvik {

class WibracjeAndroid {
public:
    // 175 ms for a detection, 700 ms when the game-over scene starts.
    static void Vibrate(engine::Services& services, std::int64_t milliseconds);
};

}  // namespace zorvik
