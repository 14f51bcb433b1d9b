/*
 * Switches a running round to its inventory or round-over screen and back, as routines that spread
 * the work over several waits. A call of toggle flips the round's zmiana flag and hands over to
 * open or close. Both keep the round in the passing mode while they work, so another toggle in
 * between is dropped. What open saves on the round, the movement block and the detector's pose,
 * close puts back. Pictures and count labels are paired by name alone, so both routines must
 * arrive at the same label name.
 */
#include "game/round/InventoryScreen.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/render/Camera.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/round/RoundNames.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/shared/Labels.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/shared/SceneNames.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

engine::Routine InventoryScreen::toggle(Wykopywanie& round, bool koniec) {
    float m = round.mode();
    if (m != mode::kSearching && m != mode::kShovel && m != mode::kInventory) co_return;
    Vector3 camera = round.Kamera ? round.Kamera->transform().position() : Vector3{};
    round.zmiana = !round.zmiana;
    if (round.zmiana)
        co_await open(round, koniec, camera);
    else
        co_await close(round);
}

// zmiana is already false while close runs, so the passing mode stands in for it there. A dig
// passes through that mode too, but with PokazywanieZajete set, which rules it out.
bool InventoryScreen::holdsDetector(const Wykopywanie& round) {
    return round.zmiana || (round.mode() == mode::kPassing && !round.PokazywanieZajete);
}

// The camera's view, half its width and height in world units.
engine::Vector2 InventoryScreen::viewHalf(Wykopywanie& round) {
    const engine::Camera* camera = round.Kamera ? round.Kamera->getComponent<engine::Camera>() : nullptr;
    const engine::ScreenSize screen = round.engine().screenSize();
    // A height of 0 would divide by zero below. Otherwise the width follows from the screen's
    // shape: size 5 at 1920 by 1080 gives about 8.89 by 5.
    if (!camera || screen.height <= 0) return kReferenceViewHalf;
    return {camera->size * float(screen.width) / float(screen.height), camera->size};
}

engine::Routine InventoryScreen::open(Wykopywanie& round, bool koniec, Vector3 camera) {
    // Saved before the next line clears it; close reads it back.
    round.ostUstBlokRuch = TekstGUI::blokadaRuchu;
    TekstGUI::blokadaRuchu = false;
    round.setHeadShape(false);
    round.setHiddenObjects(false);
    if (GameObject* detector = round.Wykrywacz.get()) {
        round.PierwotnaRotacjaWykrywaczaEQ = detector->transform().rotation();
        round.PierwotnaPozycjaWykrywaczaEQ = detector->transform().position();
        detector->transform().setRotation(Quaternion::identity());
    }
    GameObject* canvas = round.CanvasS.get();
    if (canvas) {
        round.sendMessage(*canvas, effects::kWklejTlo);
        round.sendMessage(*canvas, effects::kWklejTloOpisuPrzedmiotu);
        round.sendMessage(*canvas, effects::kWklejOpisPrzedmiotu);
    }
    if (koniec) {
        if (GameObject* control = round.find(names::kEkwipunekPauza)) round.destroy(*control);
        if (canvas) {
            round.sendMessage(*canvas, effects::kWklejNapisKoniecGry);
            round.sendMessage(*canvas, effects::kWklejPrzyciskKoniecGry);
        }
    } else if (canvas) {
        round.sendMessage(*canvas, effects::kWklejNapisPauza);
    }
    round.setMode(mode::kPassing);
    round.AktualizujWidocznoscMinimapki();

    // Copies, because the round's lists could change during the waits below, while the grid is
    // sized for this many finds.
    const std::vector<std::string> finds = round.Ekwipunek;
    const std::vector<int> counts = round.IlosciPrzedmiotowWEkwipunku;
    std::vector<engine::Vector2> grid = inventoryGrid(int(finds.size()), koniec, viewHalf(round));
    for (std::size_t i = 0; i < finds.size(); ++i) {
        Vector3 at{camera.x + grid[i].x, camera.y + grid[i].y, -5.2f};
        if (const GameObject* art = round.resources().templateObject(finds[i])) {
            GameObject& picture = round.instantiate(*art, at, round.PrzedmiotEq);
            at = picture.transform().position();
        }
        if (round.NapisIloscPrzedmiotu) {
            GameObject& label = round.instantiate(*round.NapisIloscPrzedmiotu, {0, 0, -10}, Quaternion::identity());
            if (GameObject* c = round.CanvasS.get()) label.transform().setParent(&c->transform(), false);
            label.setName(menu::countLabelName(finds[i] + "(Clone)"));
            setLabel(&label, std::to_string(i < counts.size() ? counts[i] : 0));
            // Set after the parenting, so that joining the canvas cannot shift it. A picture at
            // (0, 3.3, -5.2) gets its label at (-0.7, 3.75, -9.4).
            label.transform().setPosition(at + Vector3{-0.7f, 0.45f, -4.2f});
        }
        co_await engine::Wait{0.001f};
    }
    round.setMode(mode::kInventory);
    // The modes toggle accepts do not include this one, so the round-over screen does not close
    // through it.
    if (koniec) round.setMode(mode::kRoundOver);
    round.AktualizujWidocznoscWykrywacza();
}

engine::Routine InventoryScreen::close(Wykopywanie& round) {
    TekstGUI::blokadaRuchu = round.ostUstBlokRuch.value_or(false);
    round.setMode(mode::kPassing);
    std::vector<GameObject*> pictures = round.findAllWithTag(tags::kEkwipunek);
    // References rather than bare pointers, since a picture may be destroyed elsewhere during a
    // wait; such a one is skipped.
    std::vector<engine::ObjectRef> refs(pictures.begin(), pictures.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* picture = it->get();
        if (!picture) continue;
        // The label goes first, as its name is derived from the picture's.
        if (GameObject* label = round.find(menu::countLabelName(picture->name()))) round.destroy(*label);
        round.destroy(*picture);
        co_await engine::Wait{0.001f};
    }
    for (std::string_view overlay :
         {effects::kTLOClone, effects::kPauzaTextClone, effects::kOpisClone, effects::kTloOpisuPrzedmiotuClone})
        if (GameObject* o = round.find(overlay)) round.destroy(*o);
    round.setHiddenObjects(true);
    if (GameObject* detector = round.Wykrywacz.get()) {
        detector->transform().setRotation(round.PierwotnaRotacjaWykrywaczaEQ);
        detector->transform().setPosition(round.PierwotnaPozycjaWykrywaczaEQ);
    }
    // Toggling is accepted again from here, so this waits until the detector is back in its place.
    round.setMode(mode::kSearching);
    round.setHeadShape(true);
    round.AktualizujWidocznoscMinimapki();
    round.AktualizujWidocznoscWykrywacza();
}

}  // namespace zorvik
