#include "game/scenes/Poziom1Tutorial.hpp"

#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/effects/c.hpp"
#include "game/effects/TutorialNames.hpp"
#include "game/scenes/SceneParts.hpp"

namespace zorvik {
namespace {

using engine::ObjectTemplate;
using engine::Vector3;

// Texts hang in the upper half of the view, clear of the detector's head, in a box that the
// narrowest view the screen fit chooses (13.5 units wide at 9:16) still holds.
constexpr Vector3 kTextCentre{0, 3.95f, 0};
constexpr float kTextWidth = 12.0f, kTextHeight = 3.6f, kFontSize = 0.47f;
constexpr Vector3 kShadowOffset{0.04f, -0.04f, 0.01f};
// Above the welcome a silver coin spins, faded in and out with it.
constexpr Vector3 kCoinAt{0, 5.0f, -0.1f};
constexpr float kCoinScale = 0.3f;
// The marks stand inside the regions that walk and turn at every screen shape the game fits:
// above a third of the view's height, below it in the middle, and either side in the middle band.
constexpr float kMarkReach = 6.1f, kTurnReach = 4.2f, kMarkSize = 2.0f;

void textLine(ObjectTemplate& t, const std::string& name, Vector3 at, engine::Color color, int row) {
    engine::GameObject& line = t.createChild(name);
    line.transform().setLocalPosition(at);
    auto& text = line.addComponent<engine::UiText>();
    text.width = kTextWidth;
    text.height = kTextHeight;
    text.fontSize = kFontSize;
    text.bold = true;
    text.color = color;
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    addLanguageRow(line, row);
}

// A text shown over the field; it starts unseen and is faded in. A dark copy just behind keeps it
// readable on light ground.
void tutorialText(ObjectTemplate& t, const std::string& name, int row) {
    t.root().addComponent<engine::Canvas>().mode = engine::Canvas::Mode::World;
    textLine(t, name + " Shadow", kTextCentre + kShadowOffset, {0, 0, 0, 0}, row);
    textLine(t, name + " Label", kTextCentre, {1, 0.95f, 0.8f, 0}, row);
}

void welcome(ObjectTemplate& t, engine::Resources& r) {
    tutorialText(t, std::string(tutorial::kPowitanieText), tutorial::kWelcomeRow);
    engine::GameObject& coin = t.createChild("Coin");
    place(coin, kCoinAt, kCoinScale);
    addSprite(coin, r, "Przedmiot4", {1, 1, 1, 0});
    coin.addComponent<c>();
}

void mark(ObjectTemplate& t, engine::Resources& r, const std::string& name, Vector3 at, float turn) {
    engine::GameObject& arrow = t.createChild(name);
    place(arrow, at, kMarkSize);
    arrow.transform().setLocalEulerAngles({0, 0, turn});
    addSprite(arrow, r, "JaNaMinimapce", {1, 1, 1, 0});
}

// Arrows over the regions that walk forward and back and turn left and right.
void moveMarks(ObjectTemplate& t, engine::Resources& r) {
    mark(t, r, "Forward", {0, kMarkReach, 0}, 0);
    mark(t, r, "Back", {0, -kMarkReach, 0}, 180);
    mark(t, r, "Left", {-kTurnReach, 0, 0}, 90);
    mark(t, r, "Right", {kTurnReach, 0, 0}, 270);
}

}  // namespace

void registerTutorialTemplates(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    auto text = [&r](std::string_view name, int row) {
        r.registerTemplate(std::string(name), [name, row](ObjectTemplate& t) { tutorialText(t, std::string(name), row); });
    };
    r.registerTemplate(std::string(tutorial::kPowitanieText), [&r](ObjectTemplate& t) { welcome(t, r); });
    text(tutorial::kSterowanieText1, tutorial::kMoveRow);
    text(tutorial::kSterowanieText2, tutorial::kSearchRow);
    text(tutorial::kSterowanieText3, tutorial::kFirstFindRow);
    text(tutorial::kOstatniText, tutorial::kClosingRow);
    r.registerTemplate(std::string(tutorial::kSterowanieIkonki1), [&r](ObjectTemplate& t) { moveMarks(t, r); });
}

void addTutorial(engine::Resources& r, engine::GameObject& camera, engine::GameObject& detector,
                 engine::GameObject& shovel) {
    auto& guide = camera.addComponent<TekstGUI>();
    guide.PowitanieText = r.templateObject(tutorial::kPowitanieText);
    guide.SterowanieText1 = r.templateObject(tutorial::kSterowanieText1);
    guide.SterowanieIkonki1 = r.templateObject(tutorial::kSterowanieIkonki1);
    guide.SterowanieText2 = r.templateObject(tutorial::kSterowanieText2);
    guide.SterowanieText3 = r.templateObject(tutorial::kSterowanieText3);
    guide.OstatniText = r.templateObject(tutorial::kOstatniText);
    guide.wykrywacz = detector;
    guide.lopata = shovel;
}

}  // namespace zorvik
