#include "game/scenes/KoniecGryScene.hpp"

#include <functional>

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TiledSpriteRenderer.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/UiFocus.hpp"
#include "game/menu/Przycisk1.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/support/Udostepnianie.hpp"

namespace zorvik {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

// The results panel, screen units (a 40th of the screen's shorter side), centred on the screen.
constexpr float kPanelWidth = 40, kPanelHeight = 37, kLineWidth = 36;

// A line of text across the panel, `size` units high, centred `y` units above the screen's middle.
GameObject& label(Scene& scene, GameObject& parent, const std::string& name, int row, float y, float size = 1.6f) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({0, y, 0});
    auto& t = o.addComponent<engine::UiText>();
    if (row >= 0) addLanguageRow(o, row);
    t.width = kLineWidth;
    t.height = size * 2;
    t.fontSize = size;
    t.color = {1, 0.96f, 0.86f, 1};
    t.alignment = engine::TextAlign::Center;
    t.verticalAlignment = engine::VerticalAlign::Middle;
    t.fit = true;
    return o;
}

GameObject& button(Scene& scene, engine::Resources& r, GameObject& parent, const std::string& name, int row, float y,
                   std::function<void()> action) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({0, y, 0});
    auto& b = addPictureButton(o, r, {16, 4}, std::move(action));
    GameObject& text = label(scene, o, name + " Napis", row, 0, 1.3f);
    auto* caption = text.getComponent<engine::UiText>();
    caption->color = {0.1f, 0.1f, 0.1f, 1};
    // One line, drawn smaller when long: the button has no room for two.
    caption->width = b.width * 0.9f;
    caption->height = b.height * 0.7f;
    caption->wrap = false;
    return o;
}

std::function<void()> onGameOver(GameObject& owner, void (Przycisk1::*operation)()) {
    return [ref = engine::ObjectRef(owner), operation] {
        if (GameObject* o = ref.get())
            if (auto* p = o->getComponent<Przycisk1>()) (p->*operation)();
    };
}

GameObject& picture(Scene& scene, engine::Resources& r, const std::string& name, const std::string& sprite,
                    Vector3 at, float scale, float degrees = 0) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalEulerAngles({0, 0, degrees});
    o.transform().setLocalScale({scale, scale, 1});
    addSprite(o, r, sprite);
    return o;
}

// The field as the round left it, at dusk: the ground, a few holes with finds beside them, the
// detector laid down and the shovel, under the evening's light. It reaches far past any screen's
// shape, so the results panel always has the field around it.
void buildField(Scene& scene, engine::Resources& r) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    auto& view = camera.addComponent<engine::Camera>();
    view.size = 5;
    view.background = {0.12f, 0.1f, 0.08f, 1};

    GameObject& ground = scene.createObject("Tlo");
    ground.transform().setPosition({0, 0, 6});
    ground.transform().setLocalScale({1.2f, 1.2f, 1});
    auto& tiles = ground.addComponent<engine::TiledSpriteRenderer>();
    tiles.sprite = r.sprite("Tlo1");
    tiles.area = {40, 40};

    struct Dug {
        Vector3 hole;
        const char* find;
        Vector3 findAt;
        float degrees;
    };
    const Dug dug[] = {
        {{-7.2f, 2.6f, 5}, "Przedmiot13", {-6.1f, 1.9f, 4.5f}, 20},
        {{7.4f, 3.1f, 5}, "Przedmiot4", {8.3f, 2.2f, 4.5f}, -35},
        {{6.2f, -3.2f, 5}, "Przedmiot21", {5.0f, -3.6f, 4.5f}, 60},
        {{-5.6f, -3.8f, 5}, "Przedmiot48", {-4.5f, -3.1f, 4.5f}, -10},
    };
    int n = 0;
    for (const Dug& d : dug) {
        ++n;
        picture(scene, r, "Dolek " + std::to_string(n), "WykopanaZiemia", d.hole, 0.55f, d.degrees * 3);
        picture(scene, r, "Znalezisko " + std::to_string(n), d.find, d.findAt, 0.22f, d.degrees);
    }
    GameObject& detector = picture(scene, r, "Wykrywacz", "ZorvikSTEROWANIE", {-9.6f, -0.8f, 4}, 0.8f, -78);
    GameObject& head = scene.createObject("Wykrywacz Glowica", &detector);
    head.transform().setLocalPosition({0, 2.2f, -0.1f});
    addSprite(head, r, "Zorvik1");
    picture(scene, r, "Lopata", "Lopata", {8.6f, -0.4f, 4}, 0.55f, -24);

    GameObject& evening = picture(scene, r, "Zmierzch", "Zmierzch", {0, 0, 3}, 1);
    evening.transform().setLocalScale({7.5f, 7.5f, 1});
}

// The score shared as a picture; the saved picture's path shows under its button.
void buildShare(Scene& scene, engine::Resources& r, GameObject& parent) {
    GameObject& sharing = scene.createObject("Udostepnianie");
    auto& share = sharing.addComponent<Udostepnianie>();
    share.mensaje = "Zorvik";
    share.buttonShare = button(scene, r, parent, "PrzyciskUdostepnij", rows::kShareScore, 2.2f,
                               [ref = engine::ObjectRef(sharing)] {
                                   if (GameObject* o = ref.get())
                                       if (auto* u = o->getComponent<Udostepnianie>()) u->ButtonShare();
                               });
    GameObject& path = label(scene, parent, "SciezkaUdostepniania", -1, -0.9f, 0.8f);
    path.getComponent<engine::UiText>()->text.clear();
    share.SciezkaPliku = path;
}

}  // namespace

void buildKoniecGry(Scene& scene) {
    engine::Resources& r = scene.engine().resources();
    buildField(scene, r);

    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    GameObject& middle = screenAnchor(canvas, "Kotwica Srodek", {0.5f, 0.5f});
    GameObject& panel = scene.createObject("Panel Wynikow", &middle);
    auto& back = panel.addComponent<engine::UiImage>();
    back.sprite = r.sprite("Panel");
    back.width = kPanelWidth;
    back.height = kPanelHeight;
    label(scene, middle, "Koniec gry Napis", rows::kGameOver, 15.3f, 2.6f);
    GameObject& yourScore = label(scene, middle, "TwojWynik", rows::kYourScore, 10.3f);
    GameObject& bestScore = label(scene, middle, "NajlepszyWynik", rows::kBestScore, 6.8f);
    // The controller comes after its labels: they show their own rows first, then its results.
    GameObject& controller = scene.createObject("Przycisk1");
    auto& results = controller.addComponent<Przycisk1>();
    // The keyboard and a gamepad reach its controls too.
    controller.addComponent<engine::UiFocus>();
    results.TwojWynik = yourScore;
    results.NajlepszyWynikWyswietlenie = bestScore;
    button(scene, r, middle, "WrocDoMenu", rows::kReturnToMenu, -4.6f, onGameOver(controller, &Przycisk1::WrocDoMenu));
    results.O1 = button(scene, r, middle, "OcenGre", rows::kRateTheGame, -13.8f,
                        onGameOver(controller, &Przycisk1::URL2ocenianieGry));
    results.O2 = label(scene, middle, "OcenGre Zacheta", rows::kRatingPlea, -9.2f, 1.1f);
    results.O2->getComponent<engine::UiText>()->height = 3.2f;
    buildShare(scene, r, middle);
}

}  // namespace zorvik
