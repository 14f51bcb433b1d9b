/*
 * Polls the touches on update rather than waiting for a press on the knob. A finger in the stick
 * corner lets the marker and knob follow the steering touch, and the knob's deflection goes to the
 * Sterowanie object as named messages. Release only recentres the knob.
 */
#include "game/movement/JoyStickKontrolerProbaUlepszenia.hpp"

#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/movement/KnobTravel.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

constexpr float kTurnDeadZone = 0.4f;

}  // namespace

void JoyStickKontrolerProbaUlepszenia::start() {
    Screenwidth = input().screen().width;
    Screenheight = input().screen().height;
    if (!flagSet(settings(), kJoyStick)) destroy(gameObject());
    else JoystickWlaczony = true;
}

void JoyStickKontrolerProbaUlepszenia::update() {
    const engine::Input& in = input();
    if (!mode::detectorInHand(Lopata) || !JoystickWlaczony || in.touchCount() == 0) return;
    ScreenRegions regions{Screenwidth, Screenheight};
    bool inCorner = false;
    // One finger in the corner is enough; without one the method returns and sends nothing.
    for (const engine::Touch& t : in.touches())
        if (regions.stickCorner(t.position)) {
            inCorner = true;
            break;
        }
    if (!inCorner) return;
    // With two fingers down the second one steers, whichever was in the corner.
    const engine::Touch& followed = in.touch(in.touchCount() > 1 ? 1 : 0);
    engine::GameObject* marker = MYSZ.get();
    if (marker) {
        moveMarkerToTouch(*scene(), *marker, followed.position, transform().position().z);
        followMarker(transform(), marker->transform(), ZakresRuchu);
    }
    // Read after the knob has moved, so the messages carry this frame's deflection.
    engine::Vector2 d = deflection(transform(), ZakresRuchu);
    engine::GameObject* target = Sterowanie.get();
    if ((d.x == 0 && d.y == 0) || !target) return;
    // Walking has no dead zone here, so a deflection of (0.3, 0.05) walks at 0.05 but sends no
    // turn.
    sendMessage(*target, movement::kGora, d.y);
    if (std::fabs(d.x) > kTurnDeadZone) sendMessage(*target, movement::kPrawo, d.x);
}

void JoyStickKontrolerProbaUlepszenia::onPressUp() { recentre(transform()); }

}  // namespace zorvik
