#include "game/scenes/Poziom1Movement.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/VirtualStick.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/ViewAnchor.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/movement/DopasujKamereDoEkranu.hpp"
#include "game/movement/JoyStickKontroler.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/movement/ObslugaKamery.hpp"
#include "game/movement/SearchPadFit.hpp"
#include "game/movement/SterowanieAndroid.hpp"
#include "game/movement/SterowanieAndroidANIMACJA.hpp"
#include "game/movement/TLO.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

using engine::GameObject;

constexpr float kSwingSpeed = 70;         // degrees per second before upgrades
constexpr int kLookForRow = 7;            // "Look for"
constexpr float kKnobTravel = 0.9f;       // world units of knob travel for full deflection

SterowanieAndroidANIMACJA& addSwing(const MovementParts& p) {
    auto& swing = p.swingArm->addComponent<SterowanieAndroidANIMACJA>();
    swing.RotateSpeed = kSwingSpeed;
    swing.Lopata = p.shovel;
    return swing;
}

void addCamera(const MovementParts& p, float cameraSize) {
    auto& follow = p.camera->addComponent<ObslugaKamery>();
    follow.wykrywacz = p.detector;
    follow.lopata = p.shovel;
    // Whatever the round lays out within the reference view's height stays below a phone's banner.
    auto& fit = p.camera->addComponent<DopasujKamereDoEkranu>();
    fit.keepInView = {0, cameraSize};
    fit.coveredTop = &ObslugaReklam::coveredTop;
}

void addGroundChoice(engine::Resources& r, const MovementParts& p) {
    p.ground->addComponent<TLO>().TLO2 = r.sprite("SandGround");
}

// The search area's pad in the bottom-right corner: a picture only, so the touch stays free for
// the swing, which reads the touches themselves.
void addSearchPad(engine::Scene& scene, engine::Resources& r, const MovementParts& p) {
    GameObject& corner = screenAnchor(*p.hud, "Anchor Bottom Right", {1, 0});
    GameObject& pad = scene.createObject("SearchPad", &corner);
    pad.setTag(std::string(tags::kUkrywaneWEkwipunku));
    pad.transform().setLocalPosition({-6.5f, 8.8f, 0});  // clear of the shovel button below
    pad.addComponent<SearchPadFit>();
    auto& image = pad.addComponent<engine::UiImage>();
    image.sprite = r.sprite("RoundButton");
    image.width = image.height = 7;
    GameObject& caption = scene.createObject("SearchPad Label", &pad);
    auto& text = caption.addComponent<engine::UiText>();
    const engine::Vector2 area = roundCaptionArea(image.width);
    text.width = area.x;
    text.height = area.y;
    text.fontSize = 1.2f;
    text.fit = true;
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    addLanguageRow(caption, kLookForRow);
}

// The game's own knob, bottom left of the view, riding on the camera so it turns with the view;
// it keeps to its corner and its size on screen whatever the zoom and the screen's shape.
JoyStickKontroler& addKnob(engine::Scene& scene, engine::Resources& r, const MovementParts& p, float cameraSize) {
    GameObject& base = scene.createObject("JoystickBase", p.camera);
    base.setTag(std::string(tags::kUkrywaneWEkwipunku));
    place(base, {-cameraSize, -cameraSize + 3.4f, 9.6f}, 1);
    auto& corner = base.addComponent<engine::ViewAnchor>();
    corner.anchor = {0, 0};
    corner.offset = {2.2f, 3.4f};  // above the inventory button
    corner.referenceSize = cameraSize;
    // The knob goes by itself without joystick steering; its ring is drawn only with it.
    if (flagSet(scene.engine().settings(), kJoyStick)) {
        GameObject& picture = scene.createObject("JoystickBase Picture", &base);
        place(picture, {0, 0, 0.05f}, 1.1f);
        addSprite(picture, r, "Joystick", {1, 1, 1, 0.8f});
    }
    GameObject& knob = scene.createObject("JoystickKnob", &base);
    place(knob, {0, 0, -0.1f}, 1);
    addSprite(knob, r, "JoystickKnob");
    auto& shape = knob.addComponent<engine::CircleCollider>();
    shape.radius = 0.9f;
    shape.setMovingBody(true);  // it rides on the camera
    GameObject& marker = scene.createObject("MYSZ", &base);
    auto& k = knob.addComponent<JoyStickKontroler>();
    k.MYSZ = marker;
    k.ZakresRuchu = {kKnobTravel, kKnobTravel};
    k.Lopata = p.shovel;
    return k;
}

// The platform's stick takes no touches here (the knob does); a gamepad's stick drives it.
GameObject& addGamepadStick(engine::Scene& scene, const MovementParts& p) {
    GameObject& stick = scene.createObject(std::string(movement::kJoystick), p.hud);
    stick.addComponent<engine::VirtualStick>().captureRadius = 0;
    return stick;
}

}  // namespace

void addMovement(engine::Scene& scene, engine::Resources& r, const MovementParts& p, float cameraSize) {
    SterowanieAndroidANIMACJA& swing = addSwing(p);
    addCamera(p, cameraSize);
    addGroundChoice(r, p);
    addSearchPad(scene, r, p);
    JoyStickKontroler& knob = addKnob(scene, r, p, cameraSize);
    GameObject& stick = addGamepadStick(scene, p);

    auto& walk = p.detector->addComponent<SterowanieAndroid>();
    walk.Speed = poziom1::kWalkSpeed;
    walk.RotateSpeedKAMERA = poziom1::kTurnSpeed;
    walk.GranicaGorna = poziom1::kWalkTop, walk.GranicaDolna = poziom1::kWalkBottom;
    walk.GranicaLewa = poziom1::kWalkLeft, walk.GranicaPrawa = poziom1::kWalkRight;
    walk.Lopata = p.shovel;
    walk.SkryptAnimacji = swing;
    walk.ObjektJoystick = stick;
    walk.PrzyciskLopata = p.shovelButton;
    knob.Sterowanie = walk;
    knob.SkryptAnimacji = swing;
}

}  // namespace zorvik
