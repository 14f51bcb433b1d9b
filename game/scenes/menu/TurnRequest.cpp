// The request to turn a tall screen sideways, drawn over the whole menu.
#include "engine/core/Scene.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/ScreenAnchor.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/menu/TurnToLandscape.hpp"
#include "game/scenes/menu/MenuPanels.hpp"

namespace zorvik::menuscene {

using engine::GameObject;

namespace {

// Screen units: the shorter side is 40.
constexpr float kCover = 400;  // past every side of any screen
// Slightly translucent: with an alpha of 0.97 a trace of the menu shows through.
constexpr engine::Color kRequestBackdrop{0.07f, 0.09f, 0.06f, 0.97f};
constexpr engine::Color kBody{0.16f, 0.16f, 0.19f, 1}, kGlass{0.45f, 0.7f, 0.93f, 1}, kArrow{1, 0.85f, 0.35f, 1};

// Makes a flat coloured rectangle under `parent`. `at` is measured from the parent, so a plate
// moves along with whatever it hangs on.
GameObject& plate(engine::Scene& scene, GameObject& parent, const char* name, engine::Vector2 at,
                  engine::Vector2 size, engine::Color colour) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& picture = o.addComponent<engine::UiImage>();
    picture.width = size.x;
    picture.height = size.y;
    picture.color = colour;
    return o;
}

}  // namespace

// Everything visible hangs under `middle`, so switching that one object shows or hides the
// backdrop, phone and arrow together.
void buildTurnRequest(engine::Scene& scene, engine::GameObject& keyFocus) {
    GameObject& canvas = scene.createObject("TurnToLandscape");
    canvas.addComponent<engine::Canvas>();
    GameObject& middle = scene.createObject("TurnToLandscape Request", &canvas);
    middle.addComponent<engine::ScreenAnchor>().anchor = {0.5f, 0.5f};
    GameObject& backdrop = plate(scene, middle, "TurnToLandscape Backdrop", {0, 0}, {kCover, kCover}, kRequestBackdrop);
    // Every touch lands here while the request shows: the menu under it is out of reach.
    auto& blocker = backdrop.addComponent<engine::UiButton>();
    // The touch area has to match the picture: both span 400 units, ten times the shorter side of
    // the screen.
    blocker.width = blocker.height = kCover;
    blocker.keyFocus = false;
    // A parent with no picture of its own, so one change to its transform carries body, glass and
    // button together.
    GameObject& phone = scene.createObject("TurnToLandscape Phone", &middle);
    plate(scene, phone, "TurnToLandscape Body", {0, 0}, {13, 23}, kBody);
    // The body spans -11.5 to 11.5 in height and the glass -8.6 to 9.8, which leaves 2.9 units
    // below the glass for the button at -10.
    plate(scene, phone, "TurnToLandscape Glass", {0, 0.6f}, {11, 18.4f}, kGlass);
    plate(scene, phone, "TurnToLandscape Button", {0, -10}, {2.4f, 1.2f}, kGlass);
    // The arrow hangs under `middle` and not under the phone, so moving or turning the phone
    // leaves it in place.
    GameObject& arrow = scene.createObject("TurnToLandscape Arrow", &middle);
    arrow.transform().setLocalPosition({0, 17, 0});
    auto& sign = arrow.addComponent<engine::UiText>();
    // U+21BB is the clockwise open circle arrow; the font that draws it needs this glyph.
    sign.text = "\u21BB";
    sign.fontSize = 9;
    sign.width = 20;
    sign.height = 12;
    sign.color = kArrow;
    sign.alignment = engine::TextAlign::Center;
    sign.verticalAlignment = engine::VerticalAlign::Middle;
    auto& turn = canvas.addComponent<TurnToLandscape>();
    turn.request = middle;
    turn.phone = phone;
    turn.keyFocus = keyFocus;
    // Only the request is hidden. The behaviour sits on the canvas, which stays active, so it is
    // not switched off along with what it shows.
    middle.setActive(false);
}

}  // namespace zorvik::menuscene
