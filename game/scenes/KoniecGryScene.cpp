#include "game/scenes/KoniecGryScene.hpp"

#include <functional>

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/runtime/UiFocus.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/menu/Przycisk1.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/support/Udostepnianie.hpp"

namespace zorvik {

namespace {

using engine::GameObject;
using engine::Scene;

struct Layout {
    float w, h, unit;
};

// A line of text across the screen, `size` units high.
GameObject& label(Scene& scene, GameObject& canvas, const std::string& name, int row, float y, const Layout& l,
                  float size = 1.6f) {
    GameObject& o = scene.createObject(name, &canvas);
    o.transform().setLocalPosition({l.w / 2, y, 0});
    auto& t = o.addComponent<engine::UiText>();
    if (row >= 0) addLanguageRow(o, row);
    t.width = l.w * 0.9f;
    t.height = l.unit * size * 2;
    t.fontSize = l.unit * size;
    t.color = {1, 1, 1, 1};
    t.alignment = engine::TextAlign::Center;
    t.verticalAlignment = engine::VerticalAlign::Middle;
    return o;
}

GameObject& button(Scene& scene, engine::Resources& r, GameObject& canvas, const std::string& name, int row, float y,
                   const Layout& l, std::function<void()> action) {
    GameObject& o = scene.createObject(name, &canvas);
    o.transform().setLocalPosition({l.w / 2, y, 0});
    auto& b = addPictureButton(o, r, {l.unit * 16, l.unit * 4}, std::move(action));
    GameObject& text = label(scene, o, name + " Napis", row, 0, l, 1.3f);
    text.transform().setLocalPosition({0, 0, 0});
    auto* caption = text.getComponent<engine::UiText>();
    caption->color = {0.1f, 0.1f, 0.1f, 1};
    caption->width = b.width;
    return o;
}

std::function<void()> onGameOver(GameObject& owner, void (Przycisk1::*operation)()) {
    return [ref = engine::ObjectRef(owner), operation] {
        if (GameObject* o = ref.get())
            if (auto* p = o->getComponent<Przycisk1>()) (p->*operation)();
    };
}

// The score shared as a picture; the saved picture's path shows under its button.
void buildShare(Scene& scene, engine::Resources& r, GameObject& canvas, const Layout& l) {
    GameObject& sharing = scene.createObject("Udostepnianie");
    auto& share = sharing.addComponent<Udostepnianie>();
    share.mensaje = "Zorvik";
    share.buttonShare = button(scene, r, canvas, "PrzyciskUdostepnij", rows::kShareScore, l.unit * 20.5f, l,
                               [ref = engine::ObjectRef(sharing)] {
                                   if (GameObject* o = ref.get())
                                       if (auto* u = o->getComponent<Udostepnianie>()) u->ButtonShare();
                               });
    GameObject& path = label(scene, canvas, "SciezkaUdostepniania", -1, l.unit * 17, l, 0.8f);
    path.getComponent<engine::UiText>()->text.clear();
    share.SciezkaPliku = path;
}

}  // namespace

void buildKoniecGry(Scene& scene) {
    engine::Resources& r = scene.engine().resources();
    engine::ScreenSize screen = scene.engine().screenSize();
    Layout l{float(screen.width), float(screen.height), float(screen.height) / 40};

    GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>().background = {0.12f, 0.1f, 0.08f, 1};

    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    label(scene, canvas, "Koniec gry Napis", rows::kGameOver, l.h - l.unit * 5, l, 2.6f);
    GameObject& yourScore = label(scene, canvas, "TwojWynik", rows::kYourScore, l.h - l.unit * 11, l);
    GameObject& bestScore = label(scene, canvas, "NajlepszyWynik", rows::kBestScore, l.h - l.unit * 15, l);
    // The controller comes after its labels: they show their own rows first, then its results.
    GameObject& controller = scene.createObject("Przycisk1");
    auto& results = controller.addComponent<Przycisk1>();
    // The keyboard and a gamepad reach its controls too.
    controller.addComponent<engine::UiFocus>();
    results.TwojWynik = yourScore;
    results.NajlepszyWynikWyswietlenie = bestScore;
    button(scene, r, canvas, "WrocDoMenu", rows::kReturnToMenu, l.unit * 14, l,
           onGameOver(controller, &Przycisk1::WrocDoMenu));
    results.O1 = button(scene, r, canvas, "OcenGre", rows::kRateTheGame, l.unit * 7, l,
                        onGameOver(controller, &Przycisk1::URL2ocenianieGry));
    results.O2 = label(scene, canvas, "OcenGre Zacheta", rows::kRatingPlea, l.unit * 10.5f, l, 1.1f);
    buildShare(scene, r, canvas, l);
}

}  // namespace zorvik
