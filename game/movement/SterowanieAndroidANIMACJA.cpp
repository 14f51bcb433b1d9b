/*
 * Swings its object about the local z axis while wykonuj is set, reversing at two limits. Update
 * takes the swing step first and then settles the request from the touches, so a finger newly
 * found in the search area starts the motion on the next update. Other scripts set the same flag
 * to request a swing.
 */
#include "game/movement/SterowanieAndroidANIMACJA.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

// Each level of the faster-searching upgrade adds this many degrees per second.
constexpr float kSpeedPerUpgrade = 20;
// The limits are not symmetrical: 45 degrees clockwise, 42 counter-clockwise.
constexpr float kClockwiseLimit = 315, kClockwiseReset = 314.99f;
constexpr float kCounterLimit = 42, kCounterReset = 41.99f;

bool held(engine::TouchPhase p) { return p == engine::TouchPhase::Moved || p == engine::TouchPhase::Stationary; }
bool ended(engine::TouchPhase p) { return p == engine::TouchPhase::Ended || p == engine::TouchPhase::Canceled; }

}  // namespace

void SterowanieAndroidANIMACJA::start() {
    // At upgrade level 2 the default 90 becomes 130.
    RotateSpeed += kSpeedPerUpgrade * float(settings().getInt(kSuper));
    Screenwidth = short(input().screen().width);
    Screenheight = short(input().screen().height);
}

void SterowanieAndroidANIMACJA::update() {
    // The search area follows a resized window or a turned phone.
    Screenwidth = short(input().screen().width);
    Screenheight = short(input().screen().height);
    if (wykonuj) animacja();
    // A lifted finger clears the request, but the search area is tested afterwards, so another
    // finger still holding there sets it again.
    for (const engine::Touch& t : input().touches())
        if (ended(t.phase)) wykonuj = false;
    if (!mode::detectorInHand(Lopata)) return;
    ScreenRegions regions{Screenwidth, Screenheight};
    for (const engine::Touch& t : input().touches()) {
        if (held(t.phase) && regions.searchArea(t.position)) {
            wykonuj = true;
            break;
        }
    }
}

void SterowanieAndroidANIMACJA::animacja() {
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0, 0, RotateSpeed * engine::Time::delta()));
    float a = t.localEulerAngles().z;
    if (a > 200 && a < kClockwiseLimit) {
        RotateSpeed = -RotateSpeed;
        t.setLocalRotation(engine::Quaternion::euler(0, 0, kClockwiseReset));
    } else if (a > kCounterLimit && a < 150) {
        // Swinging from 41 by 2.6 gives 43.6, past 42, so the direction flips and the angle
        // becomes 41.99. Dropping the overshoot keeps a shorter next step from still being past
        // the limit and flipping again.
        RotateSpeed = -RotateSpeed;
        t.setLocalRotation(engine::Quaternion::euler(0, 0, kCounterReset));
    }
}

}  // namespace zorvik
