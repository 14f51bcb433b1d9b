/*
 * Scatters a buried find over the field at start, gives it the beep of the chosen detector, and on
 * each pass of the detector head signals, shows a reading and marks the find as detected.
 */
#include "game/round/ObslugaPrzedmiotow.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/effects/WibracjeAndroid.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/round/RoundNames.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/shared/Labels.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

// A is left out on purpose: it stays null instead of pointing at the original's source. A field
// added to the class must be added here too, or copies lose it.
ObslugaPrzedmiotow::ObslugaPrzedmiotow(const ObslugaPrzedmiotow& other)
    : engine::BehaviourOf<ObslugaPrzedmiotow>(other), WartoscPrzedmiotu(other.WartoscPrzedmiotu), Wykryte(other.Wykryte), Audio(other.Audio),
      VID(other.VID) {}

void ObslugaPrzedmiotow::start() {
    engine::Vector2 at = randomFieldPoint();
    transform().setPosition({at.x, at.y, transform().position().z});
    // With sound off A stays null, which onTriggerEnter checks before playing.
    if (!Wykopywanie::DzwiekWlaczony) return;
    A = gameObject().getComponent<engine::AudioSource>();
    int detector = detectorNumber(settings().getInt(kWybranyWykrywacz));
    // The number is within the detector range by now, but this find's own clip list may be
    // shorter.
    if (!A || detector < 0 || std::size_t(detector) >= Audio.size()) return;
    const std::string& beep = Audio[std::size_t(detector)];
    if (auto clip = resources().clip(beep)) {
        A->clip = *clip;
        A->clipName = beep;
    }
}

void ObslugaPrzedmiotow::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != movement::kDetectorHead) return;
    TekstGUI::wykrytyPrzedmiot = true;
    if (Wykopywanie::WibracjeWlaczone) WibracjeAndroid::Vibrate(engine().services(), 175);
    if (Wykopywanie::DzwiekWlaczony && A) A->play();
    Wykopywanie::czasWyswVID = 3;
    // Drawn anew on each pass. With VID 0 the draw can give -1, which is raised to 1.
    int reading = limitReading(engine::Random::range(VID - 1, VID + 4));
    setLabel(Wykopywanie::VIDText.get(), std::to_string(reading));
    Wykryte = true;
}

}  // namespace zorvik
