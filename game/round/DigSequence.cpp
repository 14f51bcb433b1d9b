#include "game/round/DigSequence.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/round/RoundNames.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/shared/Labels.hpp"
#include "game/shared/RoundMode.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

void setDepth(GameObject& o, float z) {
    Vector3 p = o.transform().position();
    o.transform().setPosition({p.x, p.y, z});
}

}  // namespace

engine::Routine DigSequence::run(Wykopywanie& round, engine::ObjectRef o) {
    GameObject* found = o.get();
    auto* buried = found ? found->getComponent<ObslugaPrzedmiotow>() : nullptr;
    if (!buried || found->tag() == names::kNieWykopuj || !buried->Wykryte) co_return;
    TekstGUI::wykopanyPrzedmiot = true;
    TekstGUI::blokadaRuchu = false;
    if (round.PokazywanieZajete) co_return;
    round.PokazywanieZajete = true;

    const std::string name = found->tag();
    const int value = lowSixteenBits(buried->WartoscPrzedmiotu);
    round.setMode(mode::kDigging);
    Quaternion turned = found->transform().rotation();
    turned.z = 0.001f;
    found->transform().setRotation(turned);
    if (auto* sound = round.gameObject().getComponent<engine::AudioSource>()) sound->play();
    co_await engine::Wait{0.15f};

    // The hole, the points and the find go in together, so a save from here on (the app paused
    // while the find is on show, then killed) keeps all three or none.
    if (GameObject* dug = o.get()) digHole(round, dug->transform().position());
    round.Punkty = addedPoints(round.Punkty, value);
    addFind(round.Ekwipunek, round.IlosciPrzedmiotowWEkwipunku, name);
    // The find lies over its hole for a moment.
    if (GameObject* dug = o.get()) setDepth(*dug, 1);
    co_await engine::Wait{0.8f};

    if (GameObject* dug = o.get()) round.destroy(*dug);
    round.setMode(mode::kPassing);
    round.AktualizujWidocznoscMinimapki();
    GameObject* detector = round.Wykrywacz.get();
    Quaternion kept = detector ? detector->transform().rotation() : Quaternion::identity();
    round.setHeadShape(false);
    if (detector) detector->transform().setRotation(Quaternion::identity());
    Shown shown = showFind(round, name);
    round.findOnShow = true;
    round.touchesSinceShow.clear();
    round.showPoints();
    setLabel(round.IlePunktowDodano.get(), pointsAddedText(value));
    co_await growPicture(shown);
    co_await waitForDismissal(round);
    round.findOnShow = false;

    setLabel(round.IlePunktowDodano.get(), "");
    if (GameObject* p = shown.picture.get()) round.destroy(*p);
    if (GameObject* d = round.Wykrywacz.get()) d->transform().setRotation(kept);
    round.setHeadShape(true);
    round.setMode(mode::kSearching);
    if (GameObject* backdrop = round.find(effects::kTloPrzedmiotuClone)) round.destroy(*backdrop);
    round.ZapiszStanGry();
    round.PokazywanieZajete = false;
    round.AktualizujWidocznoscWykrywacza();
    round.AktualizujWidocznoscMinimapki();
}

// A hole near the find, named by its index in the round's hole list, with its minimap mark.
void DigSequence::digHole(Wykopywanie& round, Vector3 at) {
    float dx = engine::Random::range(-1.5f, 1.5f);
    float dy = engine::Random::range(-1.5f, 1.5f);
    if (!round.WykopanaZiemia) return;
    GameObject& hole = round.instantiate(*round.WykopanaZiemia, {at.x + dx, at.y + dy, 7}, Quaternion::identity());
    Vector3 h = hole.transform().position();
    round.holes.push_back({h.x, h.y, false});
    hole.setName(std::to_string(round.holes.size() - 1));
    GameObject* map = round.Minimapka.get();
    if (!round.mm || !map) return;
    map->setActive(true);
    round.markOnMinimap(h.x, h.y);
    map->setActive(false);
}

// The backdrop over the detector and the find's picture in front of the camera, still unseen:
// it grows from nothing to the size its picture behaviour tells, and cannot be pressed.
DigSequence::Shown DigSequence::showFind(Wykopywanie& round, const std::string& name) {
    Vector3 d = round.Wykrywacz ? round.Wykrywacz->transform().position() : Vector3{};
    if (round.TloPrzedmiotu) {
        GameObject& backdrop = round.instantiate(*round.TloPrzedmiotu, {d.x, d.y, -2}, Quaternion::identity());
        if (GameObject* canvas = round.CanvasS.get()) backdrop.transform().setParent(&canvas->transform(), true);
    }
    const GameObject* art = round.resources().templateObject(name);
    if (!art) return {};
    Vector3 c = round.Kamera ? round.Kamera->transform().position() : Vector3{};
    GameObject& picture = round.instantiate(*art, {c.x, c.y, -5.2f}, Quaternion::identity());
    Shown shown{picture, 0};
    if (auto* scaling = picture.getComponent<SkalowaniePrzedmiotowWEkwipunku>()) {
        shown.targetScale = scaling->WezSkale();
        picture.removeComponent(*scaling);
    }
    picture.transform().setLocalScale({0, 0, 0});
    return shown;
}

engine::Routine DigSequence::growPicture(Shown shown) {
    while (shown.picture && shown.picture->transform().localScale().x < shown.targetScale) {
        Vector3 s = shown.picture->transform().localScale();
        shown.picture->transform().setLocalScale({s.x + 0.018f, s.y + 0.018f, s.z});
        co_await engine::Wait{0.01f};
    }
    co_await engine::Wait{0.05f};
}

// Until the player taps (a tap while the picture grew does not count); the points just added
// go away after 0.7 s.
engine::Routine DigSequence::waitForDismissal(Wykopywanie& round) {
    round.zniknijPrzedmiot = false;
    float waited = 0;
    while (!round.zniknijPrzedmiot) {
        co_await engine::Wait{0.1f};
        waited += 0.1f;
        if (waited > 0.7f) setLabel(round.IlePunktowDodano.get(), "");
    }
}

}  // namespace zorvik
