/*
 * Starts, pauses and resumes the sound source on its own object, and keeps the switch picture in
 * step with przelacznik. Scene start and the toggle both go through play when the music is on.
 */
#include "game/effects/Muzyka.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/effects/TutorialNames.hpp"

namespace zorvik {

const engine::MessageTable& Muzyka::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on(std::string(tutorial::kPrzelaczMuzyke), &Muzyka::PrzelaczMuzyke);
    return table;
}

void Muzyka::start() {
    if (przelacznik)
        play();
    else if (auto* source = gameObject().getComponent<engine::AudioSource>())
        source->pause();
    showState();
}

void Muzyka::PrzelaczMuzyke() {
    przelacznik = !przelacznik;
    if (!przelacznik) {
        if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->pause();
    } else {
        play();
    }
    showState();
}

void Muzyka::play() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source) return;
    // A scene started with the music off leaves begun false, so the first toggle on calls play and
    // later ones unPause. Without a source begun stays false too.
    if (begun) {
        source->unPause();
    } else {
        source->play();
        begun = true;
    }
}

void Muzyka::showState() {
    if (engine::GameObject* icon = switchIcon.get())
        if (auto* picture = icon->getComponent<engine::SpriteRenderer>())
            picture->sprite = przelacznik ? switchIconOn : switchIconOff;
}

}  // namespace zorvik
