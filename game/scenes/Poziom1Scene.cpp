#include "game/scenes/Poziom1Scene.hpp"

#include <functional>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ViewAnchor.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/ScreenAnchor.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/effects/CanvasS.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/effects/Muzyka.hpp"
#include "game/effects/TutorialNames.hpp"
#include "game/languages/ObslugaJezykow.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/round/WklejanieZnaczkuPrzedmiotu.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/scenes/Poziom1Field.hpp"
#include "game/scenes/Poziom1Movement.hpp"
#include "game/scenes/Poziom1Tutorial.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/support/CzyJestPauza.hpp"

namespace zorvik {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

// The field: buried finds lie in x -255..455, y -325..425; the detector starts in its middle.
constexpr Vector3 kFieldCentre{100, 50, 0};
constexpr float kCameraSize = 7.0f;
// Where the hand holds the detector, local to it: the swing's pivot.
constexpr float kHandY = -2.6f;
constexpr float kHeadScale = 0.5f;
// Screen labels are this many times as wide as they are high.
constexpr float kLabelWidth = 10;
constexpr float kMusicVolume = 0.45f;

struct Built {
    GameObject* camera = nullptr;
    GameObject* detector = nullptr;
    GameObject* swingArm = nullptr;
    GameObject* ground = nullptr;
    GameObject* hud = nullptr;
    GameObject* shovelButton = nullptr;
    GameObject* head = nullptr;
    GameObject* vid = nullptr;
    GameObject* shovel = nullptr;
    GameObject* canvasS = nullptr;
    GameObject* minimap = nullptr;
    GameObject* myMark = nullptr;
    GameObject* timeLabel = nullptr;
    GameObject* pointsLabel = nullptr;
    GameObject* addedLabel = nullptr;
    GameObject* exitPanel = nullptr;
};

void buildDetector(Scene& scene, engine::Resources& r, Built& b) {
    GameObject& detector = scene.createObject(std::string(movement::kDetector));
    detector.transform().setPosition(kFieldCentre);
    // The detector swings about the hand that holds it, at the bottom of its body.
    GameObject& arm = scene.createObject("DetectorArm", &detector);
    place(arm, {0, kHandY, 0});
    GameObject& body = scene.createObject("DetectorBody", &arm);
    place(body, {0, -1.3f - kHandY, 0.01f}, 0.5f);
    addSprite(body, r, "ZorvikSTEROWANIE");
    GameObject& head = scene.createObject(std::string(movement::kDetectorHead), &arm);
    place(head, {0, 1.25f - kHandY, 0}, kHeadScale);
    addSprite(head, r, detectorKinds()[0].headSprite());
    auto& coil = head.addComponent<engine::CircleCollider>();
    coil.radius = poziom1::kHeadReach / kHeadScale;
    coil.takesPresses = false;  // it reaches over the holes, which take presses
    coil.setMovingBody(true);
    GameObject& vid = scene.createObject("VID", &detector);
    vid.transform().setLocalPosition({1.6f, detectorKinds()[0].vidTextY, -0.5f});
    addText(vid, "", 0.6f, {1.0f, 0.85f, 0.2f, 1});
    b.detector = &detector;
    b.swingArm = &arm;
    b.head = &head;
    b.vid = &vid;
}

void buildCamera(Scene& scene, Built& b) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({kFieldCentre.x, kFieldCentre.y, -10});
    camera.addComponent<engine::Camera>().size = kCameraSize;
    b.camera = &camera;
}

// In hand the shovel turns with the view less a quarter turn, so its picture and blade are
// drawn a quarter turn the other way: upright under the finger.
void buildShovel(Scene& scene, engine::Resources& r, Built& b) {
    // Hidden, it rests below the detector's starting place, clear of the head.
    GameObject& shovel = scene.createObject("Lopata");
    shovel.transform().setPosition({kFieldCentre.x, kFieldCentre.y - 6, 9});
    shovel.transform().setLocalScale({0.4f, 0.4f, 1});
    GameObject& picture = scene.createObject("Lopata Picture", &shovel);
    picture.transform().setLocalEulerAngles({0, 0, 90});
    addSprite(picture, r, "Lopata");
    auto& blade = shovel.addComponent<engine::BoxCollider>();
    blade.size = {1.6f, 1.4f};
    blade.offset = {-1.6f, 0};
    blade.setMovingBody(true);
    auto& sound = shovel.addComponent<engine::AudioSource>();
    if (auto clip = r.clip("Digging")) sound.clip = *clip;
    sound.clipName = "Digging";
    b.shovel = &shovel;
}

// A control on a world canvas: a picture with a caption that calls `action` when clicked. The
// caption keeps clear of the picture's rim; the longest languages take two lines or smaller type.
constexpr engine::Vector2 kWorldButtonSize{3.7f, 1.3f};
GameObject& worldButton(Scene& scene, engine::Resources& r, GameObject& parent, const std::string& name, int row,
                        Vector3 at, std::function<void()> action) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    addPictureButton(o, r, kWorldButtonSize, std::move(action));
    GameObject& label = scene.createObject(name + " Label", &o);
    label.transform().setLocalPosition({0, 0, -0.01f});
    addText(label, "", 0.24f, {0.1f, 0.1f, 0.1f, 1}).fitBox = captionArea(kWorldButtonSize);
    addLanguageRow(label, row);
    return o;
}

// Runs one operation of the round controller, if the shovel is still there.
std::function<void()> onRound(GameObject* shovel, void (Wykopywanie::*operation)()) {
    return [ref = engine::ObjectRef(shovel), operation] {
        if (GameObject* s = ref.get())
            if (auto* w = s->getComponent<Wykopywanie>()) (w->*operation)();
    };
}

// The exit question rides on the view, shown only while it is up: the detector goes far above the
// field, but the view stays, so the question is asked over the round, dimmed behind a veil.
void buildExitPanel(Scene& scene, engine::Resources& r, Built& b) {
    GameObject& panel = scene.createObject("ExitPanel", b.camera);
    panel.transform().setLocalPosition({0, 0, 9});
    panel.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::World;
    GameObject& veil = scene.createObject("ExitPanel Veil", &panel);
    place(veil, {0, 0, 0.5f}, 400);
    addSprite(veil, r, "Veil");
    b.exitPanel = &panel;
    GameObject& back = scene.createObject("ExitPanel Backdrop", &panel);
    place(back, {0, 0, 0.1f}, 1.6f);
    addSprite(back, r, "Panel");
    GameObject& question = scene.createObject("ExitPanel Question", &panel);
    question.transform().setLocalPosition({0, 1.6f, -0.1f});
    addText(question, "", 0.7f, {0.95f, 0.9f, 0.75f, 1});
    addLanguageRow(question, rows::kAreYouSure);
    worldButton(scene, r, panel, "Wyjdz", rows::kSaveAndReturn, {-1.95f, -1.2f, -0.1f},
                onRound(b.shovel, &Wykopywanie::WyjdzDoMenu));
    worldButton(scene, r, panel, "Stay", rows::kCancel, {1.95f, -1.2f, -0.1f},
                onRound(b.shovel, &Wykopywanie::WyjdzDoMenuZapytanie));
}

// The background music plays from the start; its toggle waits on the exit panel, where a touch
// moves nothing, beside a mark of whether it is on.
void buildMusic(Scene& scene, engine::Resources& r, const Built& b) {
    GameObject& music = scene.createObject(std::string(tutorial::kMuzyka));
    auto& source = music.addComponent<engine::AudioSource>();
    if (auto clip = r.clip("Muzyka")) source.clip = *clip;
    source.clipName = "Muzyka";
    source.loop = true;
    source.setVolume(kMusicVolume);
    auto& player = music.addComponent<Muzyka>();
    player.lopata = b.shovel;
    player.switchIconOn = r.sprite("ON");
    player.switchIconOff = r.sprite("OFF");
    GameObject* panel = scene.find("ExitPanel");
    GameObject& toggle = worldButton(scene, r, *panel, "PrzelaczMuzyke", rows::kSoundsInBackground, {0, -2.75f, -0.1f},
                                     [ref = engine::ObjectRef(music)] {
                                         if (GameObject* m = ref.get())
                                             if (auto* p = m->getComponent<Muzyka>()) p->PrzelaczMuzyke();
                                     });
    GameObject& mark = scene.createObject("PrzelaczMuzyke Icon", &toggle);
    place(mark, {2.45f, 0, 0}, 0.8f);
    addSprite(mark, r, "ON");
    player.switchIcon = mark;
}

void buildOverlayCanvas(Scene& scene, engine::Resources& r, Built& b) {
    GameObject& canvas = scene.createObject(std::string(effects::kCanvasS));
    canvas.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::World;
    auto& overlays = canvas.addComponent<CanvasS>();
    overlays.TLO = r.templateObject(effects::kTLO);
    overlays.TloPrzedmiotu = r.templateObject(effects::kTloPrzedmiotu);
    overlays.TloOpisuPrzedmiotu = r.templateObject(effects::kTloOpisuPrzedmiotu);
    overlays.NapisKoniec = r.templateObject(effects::kKoniecGryText);
    overlays.NapisPauza = r.templateObject(effects::kPauzaText);
    overlays.NapisOpis = r.templateObject(effects::kOpis);
    overlays.NapisIloscPrzedmiotu = r.templateObject(effects::kNapisIloscPrzedmiotu);
    overlays.PrzyciskKoniecGry = r.templateObject(effects::kPrzyciskKoniecGry);
    overlays.Zorvik = b.detector;
    b.canvasS = &canvas;
}

// The minimap hangs in the view's top-left corner, whatever the zoom and the screen's shape; the
// field shrinks 1.75 x 1.85 times onto its marks' parent, which is scaled down again to fit.
// The marks lie in front of the map (the player's at local depth -3, the holes' at -2), so the
// map sits far enough from the camera that they stay beyond its near plane, yet in front of the
// detector.
constexpr float kMinimapDepth = 6;
void buildMinimap(Scene& scene, engine::Resources& r, Built& b) {
    GameObject& map = scene.createObject("Minimapka", b.camera);
    map.transform().setLocalPosition({-kCameraSize, kCameraSize - 2.4f, kMinimapDepth});
    auto& corner = map.addComponent<engine::ViewAnchor>();
    corner.anchor = {0, 1};
    corner.offset = {2.4f, -2.4f};
    corner.referenceSize = kCameraSize;
    corner.coveredTop = &ObslugaReklam::coveredTop;
    corner.baseScale = {poziom1::kMinimapScale, poziom1::kMinimapScale, 1};
    map.transform().setLocalScale(corner.baseScale);
    GameObject& frame = scene.createObject("Minimapka Frame", &map);
    place(frame, {0, 0, 0.1f}, 160);
    addSprite(frame, r, "Minimapka");
    GameObject& marks = scene.createObject("ZnaczkiWykopanychPrzedmiotow", &map);
    GameObject& me = scene.createObject("JaNaMinimapce", &map);
    place(me, {0, 0, -3}, poziom1::kPlayerMarkScale);
    addSprite(me, r, "JaNaMinimapce");
    auto& pasting = map.addComponent<WklejanieZnaczkuPrzedmiotu>();
    pasting.ZnaczekWykopanegoPrzedmiotu = r.templateObject("ZnaczekWykopanegoPrzedmiotu");
    pasting.ZnaczkiWykopanychPrzedmiotow = marks;
    map.setActive(false);
    b.minimap = &map;
    b.myMark = &me;
}

// A label `size` screen units high whose rectangle is centred at `at`.
GameObject& hudText(Scene& scene, GameObject& parent, const std::string& name, engine::Vector2 at, float size,
                    engine::TextAlign align) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& text = o.addComponent<engine::UiText>();
    text.width = size * kLabelWidth;
    text.height = size * 1.5f;
    text.fontSize = size;
    text.color = {1, 1, 1, 1};
    text.alignment = align;
    return o;
}

// A button 11 by 3 screen units.
GameObject& hudButton(Scene& scene, engine::Resources& r, GameObject& parent, const std::string& name, int row,
                      engine::Vector2 at, std::function<void()> action) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& button = addPictureButton(o, r, {11, 3}, std::move(action));
    GameObject& label = scene.createObject(name + " Label", &o);
    auto& text = label.addComponent<engine::UiText>();
    addLanguageRow(label, row);
    const engine::Vector2 area = captionArea(button.size());
    text.width = area.x;
    text.height = area.y;
    text.fontSize = 0.9f;
    text.fit = true;
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    return o;
}

// The controls hang from places of the screen and lay out in screen units (a 40th of the
// screen's shorter side), so a resized window or a turned phone keeps them in their corners.
void buildHud(Scene& scene, engine::Resources& r, Built& b) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::ScreenOverlay;
    GameObject& topRight = screenAnchor(canvas, "Anchor Top Right", {1, 1});
    topRight.getComponent<engine::ScreenAnchor>()->coveredTop = &ObslugaReklam::coveredTop;
    float size = 1.4f, right = -1 - size * kLabelWidth / 2;
    b.timeLabel = &hudText(scene, topRight, "Czas", {right, -1.5f}, size, engine::TextAlign::Right);
    b.pointsLabel = &hudText(scene, topRight, "Punkty", {right, -3.5f}, size, engine::TextAlign::Right);
    GameObject& middle = screenAnchor(canvas, "Anchor Centre", {0.5f, 0.5f});
    b.addedLabel = &hudText(scene, middle, "IlePunktowDodano", {0, 6}, 2, engine::TextAlign::Center);
    b.timeLabel->setTag(std::string(tags::kUkrywaneWEkwipunku));
    b.pointsLabel->setTag(std::string(tags::kUkrywaneWEkwipunku));
    // Both controls sit in the bottom-left corner, where a touch neither walks nor turns.
    GameObject& bottomLeft = screenAnchor(canvas, "Anchor Bottom Left", {0, 0});
    hudButton(scene, r, bottomLeft, "Ekwipunek / Pauza", rows::kYourItems, {6.5f, 2.5f},
              onRound(b.shovel, &Wykopywanie::WYSWIETL));
    // The shovel button hangs from an anchor in the middle of the screen whose x reaches to 6.5
    // units from either side: with joystick steering its local x is negated and it goes to the
    // other side, away from the stick.
    GameObject& anchor = screenAnchor(canvas, "LopataP Anchor", {0.5f, 0});
    auto& reach = *anchor.getComponent<engine::ScreenAnchor>();
    reach.offset = {0, 6.5f};
    reach.scale = {1, 3};
    reach.sideMargin = 6.5f;
    GameObject& shovelButton = hudButton(scene, r, anchor, std::string(movement::kShovelButton), rows::kShovel,
                                         {-1, 0}, onRound(b.shovel, &Wykopywanie::PrzelaczLopate));
    b.hud = &canvas;
    b.shovelButton = &shovelButton;
    shovelButton.setTag(std::string(tags::kUkrywaneWEkwipunku));
    // This caption also hands the round its points and time captions in the stored language.
    auto* captions = shovelButton.transform().findChild(std::string(movement::kShovelButton) + " Label")->gameObject().getComponent<ObslugaJezykow>();
    captions->ElementPunkty = rows::kScore;
    captions->ElementCzas = rows::kTime;
}

void wireRound(engine::Resources& r, const Built& b) {
    auto& round = b.shovel->addComponent<Wykopywanie>();
    round.kamera = b.camera;
    round.Kamera = b.camera;
    round.Czas = b.timeLabel;
    round.Text = b.pointsLabel;
    round.IlePunktowDodano = b.addedLabel;
    round.WykopanaZiemia = r.templateObject("WykopanaZiemia");
    round.Wykrywacz = b.detector;
    round.WykrywaczM = b.head;
    for (const DetectorKind& d : detectorKinds()) {
        round.WykrywaczeColliderOffsets.push_back(d.colliderOffsetY);
        round.VIDTextPozycjeY.push_back(d.vidTextY);
    }
    round.CanvasS = b.canvasS;
    round.iloscDobrychRzeczy = std::uint8_t(kFindKinds + 1);
    round.Minimapka = b.minimap;
    round.ExitPanel = b.exitPanel;
    b.exitPanel->setActive(false);
    round.JaNaMinimapce = b.myMark;
    round.NapisIloscPrzedmiotu = r.templateObject(effects::kNapisIloscPrzedmiotu);
    round.TloPrzedmiotu = r.templateObject(effects::kTloPrzedmiotu);
}

}  // namespace

void buildPoziom1(Scene& scene) {
    engine::Resources& r = scene.engine().resources();
    Built b;
    buildDetector(scene, r, b);
    buildCamera(scene, b);
    b.ground = &buildGround(scene, r);
    buildFieldEdge(scene, r);
    buildShovel(scene, r, b);
    buildBuriedFinds(scene, r);
    buildExitPanel(scene, r, b);
    buildMusic(scene, r, b);
    buildOverlayCanvas(scene, r, b);
    buildMinimap(scene, r, b);
    buildHud(scene, r, b);
    wireRound(r, b);
    // The round hears of the app's pause through this relay only.
    scene.createObject("CzyJestPauza").addComponent<CzyJestPauza>().Lopatka = b.shovel;
    addTutorial(r, *b.camera, *b.detector, *b.shovel);
    addMovement(scene, r, {b.detector, b.swingArm, b.camera, b.ground, b.shovel, b.shovelButton, b.hud}, kCameraSize);
}

}  // namespace zorvik
