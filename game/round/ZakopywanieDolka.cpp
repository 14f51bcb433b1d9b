/*
 * Turns presses on a hole into filling it, with the shovel's depth as the shared mode. A press
 * that passes the mode test takes one step or, at the end, reports the hole to the shovel by name
 * and destroys it. While held, it sets kHolePressed; release or the time limit gives back
 * kSearching.
 */
#include "game/round/ZakopywanieDolka.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/round/RoundNames.hpp"
#include "game/shared/RoundMode.hpp"

namespace zorvik {

namespace {
constexpr int kPressesToFill = 8;
// Eight presses take 88/255 off the alpha and 0.248 off the x and y scale.
constexpr float kFadePerPress = 11.0f / 255.0f, kShrinkPerPress = 0.031f;
// A press keeps the round out of play for a quarter of a second at most.
constexpr float kLongestHold = 0.25f;
}  // namespace

void ZakopywanieDolka::start() { lopata = find(names::kLopata); }

bool ZakopywanieDolka::pressesCount() const {
    if (!lopata) return false;
    float m = mode::of(*lopata.get());
    return m == mode::kSearching || m == mode::kShovel || m == mode::kHolePressed;
}

void ZakopywanieDolka::onPressDown() {
    c = 0;
    if (!pressesCount() || lock) return;
    if (postep >= kPressesToFill) {
        lock = true;
        sendMessage(*lopata.get(), names::kZakopanoZiemie, gameObject().name());
        if (mode::of(*lopata.get()) == mode::kHolePressed) mode::set(*lopata.get(), mode::kSearching);
        destroy(gameObject());
        return;
    }
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->color.a -= kFadePerPress;
    engine::Vector3 s = transform().localScale();
    transform().setLocalScale({s.x - kShrinkPerPress, s.y - kShrinkPerPress, s.z});
    ++postep;
}

void ZakopywanieDolka::onPressHold() {
    if (!pressesCount()) return;
    c += engine::Time::delta();
    // The timer keeps growing until the next press, so a finger left down cannot take the mode
    // again.
    if (c >= kLongestHold) {
        onPressUp();
        return;
    }
    mode::set(*lopata.get(), mode::kHolePressed);
    sendMessage(*lopata.get(), names::kAktualizujWidocznoscWykrywacza);
    sendMessage(*lopata.get(), names::kAktualizujWidocznoscMinimapki);
}

void ZakopywanieDolka::onPressUp() {
    if (!pressesCount()) return;
    // A release in any other mode, such as kShovel, changes nothing.
    if (mode::of(*lopata.get()) == mode::kHolePressed) mode::set(*lopata.get(), mode::kSearching);
}

}  // namespace zorvik
