/*
 * Turns a press held on the knob into walking and turning. While it lasts, the marker goes under
 * the first touch, the knob follows the marker, and the knob's deflection drives Sterowanie
 * directly. Release puts the knob back.
 */
#include "game/movement/JoyStickKontroler.hpp"

#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/movement/KnobTravel.hpp"
#include "game/movement/SterowanieAndroid.hpp"
#include "game/movement/SterowanieAndroidANIMACJA.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

constexpr float kWalkDeadZone = 0.1f;
constexpr float kTurnDeadZone = 0.4f;

}  // namespace

void JoyStickKontroler::start() {
    if (flagSet(settings(), kJoyStick)) JoystickWlaczony = true;
    else destroy(gameObject());
    AS = flagSet(settings(), kAutomatyczneSzukanie);
}

void JoyStickKontroler::onPressHold() {
    // The mode can change mid-press, so the knob is centred here without waiting for the release.
    if (!mode::detectorInHand(Lopata)) {
        recentre(transform());
        return;
    }
    if (AS && SkryptAnimacji) SkryptAnimacji->wykonuj = true;
    engine::GameObject* marker = MYSZ.get();
    if (marker && input().touchCount() > 0)
        moveMarkerToTouch(*scene(), *marker, input().touch(0).position, transform().position().z);
    if (marker) followMarker(transform(), marker->transform(), ZakresRuchu);
    engine::Vector2 d = deflection(transform(), ZakresRuchu);
    if (d.x == 0 && d.y == 0) return;
    // A deflection of (0.3, 0.5) walks at half speed without turning, since 0.3 is under the
    // turning dead zone.
    if (Sterowanie && std::fabs(d.y) > kWalkDeadZone) Sterowanie->Gora(d.y);
    if (Sterowanie && std::fabs(d.x) > kTurnDeadZone) Sterowanie->Prawo(d.x);
}

void JoyStickKontroler::onPressUp() { recentre(transform()); }

}  // namespace zorvik
