/*
 * Builds three panels of the menu, for sending a support report, for waiting and for checking a
 * gift code, and joins them to one WyslijPlik component. The object that owns the component is
 * created first, because the buttons and the report text need a reference to it. The panel
 * functions then place their widgets around their own y on the shared canvas and store in the
 * component the objects it works on. A click comes back through onSupport, which calls a method of
 * that component if its object still exists.
 */
#include "game/scenes/SupportPanels.hpp"

#include <functional>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/DialogScript.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/WyslijPlik.hpp"

namespace zorvik {
namespace {

using engine::GameObject;
using engine::Scene;
namespace rows = support::rows;

constexpr float kPanelWidth = 15;

GameObject& text(Scene& scene, GameObject& canvas, const std::string& name, int row, engine::Vector2 at, float size,
                 float lines = 1) {
    GameObject& o = scene.createObject(name, &canvas);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& t = o.addComponent<engine::UiText>();
    t.width = kPanelWidth;
    t.height = size * 1.3f * lines;
    t.fontSize = size;
    t.color = {1, 1, 1, 1};
    t.alignment = engine::TextAlign::Center;
    t.verticalAlignment = engine::VerticalAlign::Middle;
    if (row >= 0) addLanguageRow(o, row);
    return o;
}

// The click holds an ObjectRef instead of a plain reference and looks up the object and its
// component each time it runs, so a click that outlives the owner does nothing.
std::function<void()> onSupport(GameObject& owner, void (WyslijPlik::*operation)()) {
    return [ref = engine::ObjectRef(owner), operation] {
        if (GameObject* o = ref.get())
            if (auto* w = o->getComponent<WyslijPlik>()) (w->*operation)();
    };
}

GameObject& button(Scene& scene, GameObject& canvas, const std::string& name, int row, engine::Vector2 at,
                   std::function<void()> action) {
    GameObject& o = scene.createObject(name, &canvas);
    o.transform().setLocalPosition({at.x, at.y, 0});
    addPictureButton(o, scene.engine().resources(), {6.5f, 1.1f}, std::move(action));
    GameObject& caption = text(scene, o, name + " Napis", row, {0, 0}, 0.36f);
    // text() has made the caption 15 wide and white. On a picture 6.5 wide it must be narrowed to
    // stay inside the edges, and it is darkened here.
    auto* t = caption.getComponent<engine::UiText>();
    t->width = 6.3f;
    t->color = {0.1f, 0.1f, 0.1f, 1};
    return o;
}

// Reads the language chosen at the moment of the call. A row that is missing in that column falls
// back to column 1 and then to an empty string, so callers need no check.
std::string cell(Scene& scene, int row) {
    int column = scene.engine().settings().getInt(kWybranyJezyk);
    return std::string(languageCell(column, row).value_or(languageCell(1, row).value_or("")));
}

void supportPanel(Scene& scene, GameObject& canvas, GameObject& owner, WyslijPlik& w) {
    const float y = support::kSupportPanelY;
    text(scene, canvas, "Wsparcie Tytul", rows::kSupportTitle, {0, y + 4.2f}, 0.45f, 2);
    text(scene, canvas, "Wsparcie Wyjasnienie", rows::kSupportExplanation, {0, y + 2.4f}, 0.3f, 4);
    text(scene, canvas, "Wsparcie Zawartosc", rows::kSupportContents, {0, y + 0.9f}, 0.3f);
    // Row -1 because this text does not come from the language table. Eleven lines of size 0.22
    // make a box about 3.15 high, from y + 0.47 down to y - 2.67, which ends just above the status
    // line at y - 3.0.
    GameObject& report = text(scene, canvas, std::string(support::kDeviceInfoObject), -1, {0, y - 1.1f}, 0.22f, 11);
    report.addComponent<DialogScript>().O = owner;
    button(scene, canvas, std::string(support::kSendButton), rows::kSend, {-3.6f, y - 3.9f},
           onSupport(owner, &WyslijPlik::Slij));
    button(scene, canvas, "Wsparcie Wroc", 17, {3.6f, y - 3.9f}, onSupport(owner, &WyslijPlik::ZapytanieSlij));
    GameObject& status = text(scene, canvas, std::string(support::kUploadStatus), rows::kNoInternet, {0, y - 3.0f}, 0.3f);
    status.getComponent<engine::UiText>()->color = {1, 0.45f, 0.35f, 1};
    w.StatusWysylania = status;
}

// Has no control and stores nothing in the component, so the player cannot leave this panel by a
// button of its own.
void waitingPanel(Scene& scene, GameObject& canvas) {
    const float y = support::kWaitingPanelY;
    text(scene, canvas, "Czekaj Podziekowanie", rows::kPleaseWait, {0, y + 1.2f}, 0.35f, 5);
    text(scene, canvas, "Czekaj Napis", 88, {0, y - 2.0f}, 0.45f);
}

void codesPanel(Scene& scene, GameObject& canvas, GameObject& owner, WyslijPlik& w) {
    const float y = support::kCodesPanelY;
    text(scene, canvas, "Kody Tytul", rows::kCodesTitle, {0, y + 3.8f}, 0.45f);
    text(scene, canvas, "Kody Internet", rows::kCodesNeedInternet, {0, y + 2.9f}, 0.3f);

    GameObject& field = scene.createObject(std::string(support::kCodeField), &canvas);
    field.transform().setLocalPosition({0, y + 1.5f, 0});
    auto& input = field.addComponent<engine::UiInputField>();
    input.width = 8;
    input.height = 1;
    input.fontSize = 0.45f;
    input.characterLimit = 64;
    // Plain text read once, not a language row, so nothing here updates it when the language
    // changes later.
    input.placeholder = cell(scene, rows::kEnterCode);
    w.kod = field;

    w.PRZYCISKSPRAWDZKOD = button(scene, canvas, std::string(support::kCheckButton), rows::kCheckCode, {0, y + 0.1f},
                                  onSupport(owner, &WyslijPlik::SprawdzKod));
    text(scene, canvas, "Kody Poprawnosc", rows::kCodeCorrectness, {-1.2f, y - 1.4f}, 0.32f);

    GameObject& icon = scene.createObject(std::string(support::kCodeIcon), &canvas);
    icon.transform().setLocalPosition({3.4f, y - 1.4f, 0});
    auto& image = icon.addComponent<engine::UiImage>();
    image.sprite = scene.engine().resources().sprite(support::kIconIdle);
    image.width = image.height = 0.9f;
    w.spriteRendererSTAN = icon;

    GameObject& status = text(scene, canvas, std::string(support::kCodeStatus), rows::kNoInternet, {0, y - 2.5f}, 0.3f);
    status.getComponent<engine::UiText>()->color = {1, 0.45f, 0.35f, 1};
    w.StatusKodu = status;
}

}  // namespace

GameObject& buildSupportPanels(Scene& scene, GameObject& canvas, GameObject& camera, GameObject* controller) {
    GameObject& owner = scene.createObject(std::string(support::kSupportObject));
    auto& w = owner.addComponent<WyslijPlik>();
    w.kamera = camera;
    // A null controller is stored as it is, without a check here.
    w.Funkcje = controller;
    supportPanel(scene, canvas, owner, w);
    waitingPanel(scene, canvas);
    codesPanel(scene, canvas, owner, w);
    return owner;
}

}  // namespace zorvik
