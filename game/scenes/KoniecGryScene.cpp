#include "game/scenes/KoniecGryScene.hpp"

#include <functional>
#include <string_view>

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TiledSpriteRenderer.hpp"
#include "engine/render/ViewAnchor.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/UiFocus.hpp"
#include "game/effects/AnimacjaPrzycisku.hpp"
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

// Three gold stars between the round's score and the best one, pulsing: the best is beaten. Hidden
// until then.
GameObject& newBestMark(Scene& scene, GameObject& parent) {
    GameObject& mark = label(scene, parent, "NewBestMark", -1, 8.55f, 1.1f);
    auto* stars = mark.getComponent<engine::UiText>();
    stars->text = "\u2605 \u2605 \u2605";
    stars->color = {1, 0.82f, 0.2f, 1};
    mark.addComponent<AnimacjaPrzycisku>();
    mark.setActive(false);
    return mark;
}

GameObject& button(Scene& scene, engine::Resources& r, GameObject& parent, const std::string& name, int row, float y,
                   std::function<void()> action) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({0, y, 0});
    auto& b = addPictureButton(o, r, {16, 4}, std::move(action));
    GameObject& text = label(scene, o, name + " Label", row, 0, 1.3f);
    auto* caption = text.getComponent<engine::UiText>();
    caption->color = {0.1f, 0.1f, 0.1f, 1};
    // Not wrapped at its width: a long caption goes onto a second line only because the box is
    // two lines high, and is drawn smaller when still too large.
    caption->width = captionArea(b.size()).x;
    caption->height = captionArea(b.size()).y;
    caption->wrap = false;
    return o;
}

std::function<void()> onGameOver(GameObject& owner, void (Przycisk1::*operation)()) {
    return [ref = engine::ObjectRef(owner), operation] {
        if (GameObject* o = ref.get())
            if (auto* p = o->getComponent<Przycisk1>()) (p->*operation)();
    };
}

// The camera's size here; the props' places are world units at it, on a landscape screen.
constexpr float kCameraSize = 5;

// A picture of the field held to the view around the results panel, which is 10 by 9.25 world
// units at the camera's size (40 by 37 screen units): beside it on a wide screen, above or below
// it on a tall one, at the same distance from its edge on every shape.
struct Prop {
    const char* name;
    const char* sprite;
    float depth;
    float scale;
    engine::ViewAnchor::Place wide, tall;
};

GameObject& picture(Scene& scene, engine::Resources& r, GameObject& camera, const Prop& p) {
    GameObject& o = scene.createObject(p.name, &camera);
    o.transform().setLocalPosition({p.wide.offset.x, p.wide.offset.y, p.depth - camera.transform().position().z});
    o.transform().setLocalEulerAngles({0, 0, p.wide.degrees});
    o.transform().setLocalScale({p.scale, p.scale, 1});
    addSprite(o, r, p.sprite);
    auto& anchor = o.addComponent<engine::ViewAnchor>();
    // Both places are measured from the view's middle, where the panel is.
    anchor.anchor = {0.5f, 0.5f};
    anchor.offset = p.wide.offset;
    anchor.upright = p.tall;
    anchor.upright->anchor = {0.5f, 0.5f};
    anchor.referenceSize = kCameraSize;
    anchor.baseScale = {p.scale, p.scale, 1};
    return o;
}

// Holes with their finds beside them, the detector laid down and the shovel. The band beside the
// panel is narrowest at 4:3 (1.67 units), the band above and below it at 9:16 (4.1 units).
constexpr float kHole = 5, kFind = 4.5f, kTool = 4;
const Prop kProps[] = {
    {"Hole 1", "WykopanaZiemia", kHole, 0.55f, {{}, {-5.9f, 3.5f}, 60}, {{}, {3.4f, 6.9f}, 60}},
    {"Find 1", "Przedmiot13", kFind, 0.22f, {{}, {-5.6f, 2.6f}, 20}, {{}, {2.5f, 6.2f}, 20}},
    {"Hole 2", "WykopanaZiemia", kHole, 0.55f, {{}, {5.9f, 3.7f}, -105}, {{}, {-3.6f, 6.6f}, -105}},
    {"Find 2", "Przedmiot4", kFind, 0.22f, {{}, {6.1f, 2.8f}, -35}, {{}, {-2.6f, 6.0f}, -35}},
    {"Hole 3", "WykopanaZiemia", kHole, 0.55f, {{}, {5.9f, -3.7f}, 180}, {{}, {3.7f, -7.0f}, 180}},
    {"Find 3", "Przedmiot21", kFind, 0.22f, {{}, {5.6f, -2.8f}, 60}, {{}, {2.6f, -6.2f}, 60}},
    {"Hole 4", "WykopanaZiemia", kHole, 0.55f, {{}, {-5.9f, -3.8f}, -30}, {{}, {-3.5f, -7.1f}, -30}},
    {"Find 4", "Przedmiot48", kFind, 0.22f, {{}, {-5.5f, -2.9f}, -10}, {{}, {-2.4f, -6.3f}, -10}},
    {"Detector", "ZorvikSTEROWANIE", kTool, 0.65f, {{}, {-5.9f, -0.3f}, 8}, {{}, {0.3f, -6.9f}, -78}},
    {"Lopata", "Lopata", kTool, 0.55f, {{}, {5.9f, 0.2f}, -8}, {{}, {-0.2f, 6.7f}, -84}},
};

// The field as the round left it, at dusk: the ground, a few holes with finds beside them, the
// detector laid down and the shovel, under the evening's light. The ground reaches far past any
// screen's shape; the props keep to the view, around the results panel.
void buildField(Scene& scene, engine::Resources& r) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    auto& view = camera.addComponent<engine::Camera>();
    view.size = kCameraSize;
    view.background = {0.12f, 0.1f, 0.08f, 1};

    GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, 0, 6});
    ground.transform().setLocalScale({1.2f, 1.2f, 1});
    auto& tiles = ground.addComponent<engine::TiledSpriteRenderer>();
    tiles.sprite = r.sprite("GrassGround");
    tiles.area = {40, 40};

    for (const Prop& p : kProps) {
        GameObject& o = picture(scene, r, camera, p);
        if (std::string_view(p.name) == "Detector") {
            GameObject& head = scene.createObject("Detector Head", &o);
            head.transform().setLocalPosition({0, 2.2f, -0.1f});
            addSprite(head, r, "Zorvik1");
        }
    }

    GameObject& evening = scene.createObject("Dusk");
    evening.transform().setPosition({0, 0, 3});
    evening.transform().setLocalScale({7.5f, 7.5f, 1});
    addSprite(evening, r, "Dusk");
}

// The score shared as a picture; the saved picture's path shows under its button.
void buildShare(Scene& scene, engine::Resources& r, GameObject& parent) {
    GameObject& sharing = scene.createObject("Udostepnianie");
    auto& share = sharing.addComponent<Udostepnianie>();
    share.mensaje = "Zorvik";
    share.buttonShare = button(scene, r, parent, "ShareButton", rows::kShareScore, 2.2f,
                               [ref = engine::ObjectRef(sharing)] {
                                   if (GameObject* o = ref.get())
                                       if (auto* u = o->getComponent<Udostepnianie>()) u->ButtonShare();
                               });
    GameObject& path = label(scene, parent, "SharePath", -1, -0.9f, 0.8f);
    path.getComponent<engine::UiText>()->text.clear();
    share.pathLabel = path;
}

}  // namespace

void buildGameOverScene(Scene& scene) {
    engine::Resources& r = scene.engine().resources();
    buildField(scene, r);

    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    GameObject& middle = screenAnchor(canvas, "Anchor Centre", {0.5f, 0.5f});
    GameObject& panel = scene.createObject("Results Panel", &middle);
    auto& back = panel.addComponent<engine::UiImage>();
    back.sprite = r.sprite("Panel");
    back.width = kPanelWidth;
    back.height = kPanelHeight;
    label(scene, middle, "Koniec gry Label", rows::kGameOver, 15.3f, 2.6f);
    GameObject& yourScore = label(scene, middle, "TwojWynik", rows::kYourScore, 10.3f);
    GameObject& bestScore = label(scene, middle, "NajlepszyWynik", rows::kBestScore, 6.8f);
    // The controller comes after its labels: they show their own rows first, then its results.
    GameObject& controller = scene.createObject("Przycisk1");
    auto& results = controller.addComponent<Przycisk1>();
    // The keyboard and a gamepad reach its controls too.
    controller.addComponent<engine::UiFocus>();
    results.TwojWynik = yourScore;
    results.NajlepszyWynikWyswietlenie = bestScore;
    results.NewBestMark = newBestMark(scene, middle);
    button(scene, r, middle, "WrocDoMenu", rows::kReturnToMenu, -4.6f, onGameOver(controller, &Przycisk1::WrocDoMenu));
    results.O1 = button(scene, r, middle, "RateGame", rows::kRateTheGame, -13.8f,
                        onGameOver(controller, &Przycisk1::URL2ocenianieGry));
    results.O2 = label(scene, middle, "RateGame Prompt", rows::kRatingPlea, -9.2f, 1.1f);
    results.O2->getComponent<engine::UiText>()->height = 3.2f;
    buildShare(scene, r, middle);
}

}  // namespace zorvik
