/*
 * Moves and turns its object from one of two inputs, chosen at start by the stored joystick flag:
 * the virtual stick or touches in screen regions. Both paths, and messages sent by name, end in
 * Gora, Lewo and Prawo, which scale by frame time. Walking from update also asks the swing
 * animation to run when automatic searching is on. Update steers only with the detector in hand,
 * whereas the movement methods themselves do not test for it.
 */
#include "game/movement/SterowanieAndroid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/VirtualStick.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "game/movement/SterowanieAndroidANIMACJA.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

constexpr float kWalkDeadZone = 0.1f;
constexpr float kTurnDeadZone = 0.3f;

bool held(engine::TouchPhase p) { return p == engine::TouchPhase::Moved || p == engine::TouchPhase::Stationary; }

}  // namespace

const engine::MessageTable& SterowanieAndroid::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
                                                  .on(movement::kGora, &SterowanieAndroid::Gora)
                                                  .on(movement::kLewo, &SterowanieAndroid::Lewo)
                                                  .on(movement::kPrawo, &SterowanieAndroid::Prawo);
    return table;
}

void SterowanieAndroid::start() {
    Screenwidth = short(input().screen().width);
    Screenheight = short(input().screen().height);
    if (settings().getString(kWczytaj) == kNo) {
        engine::Transform& t = transform();
        engine::Vector3 p = t.position();
        p.x = float(engine::Random::range(-250, 450));
        t.setPosition(p);
        p.y = float(engine::Random::range(-320, 420));
        t.setPosition(p);
    }
    if (flagSet(settings(), kJoyStick)) {
        JoystickWlaczony = true;
        // Travel is a tenth of the screen height: 1080 pixels give 108, and 1085 give 108 too,
        // because 108.5 rounds to the even neighbour.
        if (auto* stick = ObjektJoystick ? ObjektJoystick->getComponent<engine::VirtualStick>() : nullptr)
            stick->movementRange = int(std::nearbyint(float(Screenheight) / 10.0f));  // halves to even
        if (engine::GameObject* button = PrzyciskLopata.get()) {
            engine::Vector3 p = button->transform().localPosition();
            button->transform().setLocalPosition({-p.x, -1.05f, p.z});
        }
    } else if (engine::GameObject* stick = ObjektJoystick.get()) {
        destroy(*stick);
    }
    if (flagSet(settings(), kAutomatyczneSzukanie)) AutoSzukanie = true;
    else SkryptAnimacji.reset();
    engine().services().keepScreenOn(true);
}

void SterowanieAndroid::update() {
    // The regions follow a resized window or a turned phone.
    Screenwidth = short(input().screen().width);
    Screenheight = short(input().screen().height);
    if (!mode::detectorInHand(Lopata)) return;
    if (JoystickWlaczony) steerWithStick();
    else steerWithTouches();
}

void SterowanieAndroid::requestSwing() {
    // Both the flag and the reference are needed; with either one missing the swing is left
    // untouched.
    if (AutoSzukanie && SkryptAnimacji) SkryptAnimacji->wykonuj = true;
}

void SterowanieAndroid::steerWithStick() {
    auto* stick = ObjektJoystick ? ObjektJoystick->getComponent<engine::VirtualStick>() : nullptr;
    if (!stick) return;
    float v = stick->axis(engine::VirtualStick::kVertical);
    float h = stick->axis(engine::VirtualStick::kHorizontal);
    if (std::fabs(v) > kWalkDeadZone) {
        Gora(v);
        requestSwing();
    }
    if (std::fabs(h) > kTurnDeadZone) Prawo(h);
}

void SterowanieAndroid::steerWithTouches() {
    ScreenRegions regions{Screenwidth, Screenheight};
    // Each flag lets one finger act per direction and frame. Without them, two fingers in the same
    // region would apply the step twice and double the speed. Fingers in different regions
    // combine, so one can walk while another turns.
    bool right = false, left = false, back = false, forward = false;
    for (const engine::Touch& t : input().touches()) {
        // A touch that has just begun or ended is skipped, so a finger first steers on a later
        // frame than its landing.
        if (!held(t.phase)) continue;
        engine::Vector2 p = t.position;
        if (!right && regions.turnRight(p)) {
            Prawo(1);
            right = true;
        } else if (!left && regions.turnLeft(p)) {
            Lewo(1);
            left = true;
        } else if (!back && regions.walkBack(p)) {
            Gora(-1);
            requestSwing();
            back = true;
        } else if (!forward && regions.walkForward(p)) {
            Gora(1);
            requestSwing();
            forward = true;
        }
    }
}

void SterowanieAndroid::Gora(float s) {
    engine::Transform& t = transform();
    // With Speed 10, a 0.02 second frame and s at 0.5, the step is 0.1 units along the object's
    // own up direction.
    engine::Vector3 step = t.rotation().rotate({0, 1, 0}) * (engine::Time::delta() * Speed * s);
    engine::Vector3 p = t.position() + step;
    // Clamping the axes separately lets the object slide along a border when it walks into it at
    // an angle. std::clamp needs the left bound not above the right, and the bottom not above the
    // top.
    p.x = std::clamp(p.x, float(GranicaLewa), float(GranicaPrawa));
    p.y = std::clamp(p.y, float(GranicaDolna), float(GranicaGorna));
    t.setPosition({p.x, p.y, 0});
}

void SterowanieAndroid::Lewo(float s) {
    engine::Transform& t = transform();
    t.setRotation(t.rotation() * engine::Quaternion::euler(0, 0, RotateSpeedKAMERA * engine::Time::delta() * s));
}

void SterowanieAndroid::Prawo(float s) { Lewo(-s); }

}  // namespace zorvik
