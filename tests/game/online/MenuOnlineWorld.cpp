/*
 * Runs the real start menu against a score server at a given address, for tests that act as its
 * player. The constructor points the build settings and the platform's network at that server and
 * starts the menu; the destructor puts the default settings back, as they outlive the object.
 * Tests then send messages, type or press, run frames until the requests are done, and read texts,
 * icons and switches by object name.
 */
#include "tests/game/online/MenuOnlineWorld.hpp"

#include <stdexcept>

#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/storage/StoredKeys.hpp"

namespace onlinetest {
namespace {

// Shared by the pacer and the platform's dt, so that a paced frame takes as much wall time as game
// time.
constexpr double kFrameSeconds = 0.1;

}  // namespace

// Settings, network and device must be in place before startWith, because the menu sends requests
// as it starts.
MenuOnlineWorld::MenuOnlineWorld(const std::string& base, const std::string& device)
    : pacer(kFrameSeconds, [this] { return http.pending(); }) {
    zorvik::BuildSettings config = zorvik::defaultBuildSettings();
    config.scoreServerAddress = base;
    zorvik::useBuildSettings(config);
    platform.dt = kFrameSeconds;
    platform.screen = {1280, 720};
    platform.servicesImpl.network = &http;
    platform.servicesImpl.device = device;
    zorvik::registerScenes(engine);
    engine.startWith("Menu Startowe");
}

MenuOnlineWorld::~MenuOnlineWorld() { zorvik::useBuildSettings(zorvik::defaultBuildSettings()); }

void MenuOnlineWorld::frame(bool paced) {
    if (paced) pacer.beforeFrame();
    engine.step();
}

// The first frame lets a message just sent take effect before pending() is asked; the last two let
// the replies reach the panel. Reaching the limit of 3000 frames is not reported.
void MenuOnlineWorld::settle(bool paced) {
    frame(paced);
    framesUntil([&] { return !http.pending(); }, 3000, paced);
    frames(2, paced);
}

// Throws with the name, so the callers can use the result without a null check.
engine::GameObject& MenuOnlineWorld::object(const std::string& name) {
    engine::GameObject* o = engine.scene().find(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return *o;
}

zorvik::LadowanieDanychZBazyDanych& MenuOnlineWorld::client() {
    return *object("Funkcje+AktualnaWersja").getComponent<zorvik::LadowanieDanychZBazyDanych>();
}

void MenuOnlineWorld::send(const std::string& message, engine::MessageArg arg) {
    engine.scene().sendMessage(object("Funkcje+AktualnaWersja"), message, std::move(arg));
}

std::string MenuOnlineWorld::text(const std::string& name) { return zorvik::elementText(object(name)); }

// Reads the language at every call; a missing row gives a text that shows up in the failed
// comparison.
std::string MenuOnlineWorld::row(int n) {
    return std::string(zorvik::languageCell(settings.getInt(zorvik::kWybranyJezyk), n).value_or("<no row>"));
}

bool MenuOnlineWorld::iconIs(const std::string& sprite) {
    return object("IkonkaStanu").getComponent<engine::UiImage>()->sprite == resources.sprite(sprite);
}

bool MenuOnlineWorld::nameFieldOn() { return object("PoleNazwaU").getComponent<engine::UiInputField>()->interactable; }

bool MenuOnlineWorld::registerButtonOn() {
    return object("RejestracjaPrzycisk").getComponent<engine::UiButton>()->interactable;
}

void MenuOnlineWorld::type(const std::string& text, bool enter) {
    auto* field = object("PoleNazwaU").getComponent<engine::UiInputField>();
    if (field->interactable && !field->focused()) {
        // The field takes the typing in one frame; the keys come in the next, as a player's do.
        engine.ui().press(*field);
        frame();
    }
    platform.next.text.push_back({engine::TextEvent::Kind::Typed, text});
    if (enter) platform.next.text.push_back({engine::TextEvent::Kind::Enter, {}});
    frame();
}

void MenuOnlineWorld::backspace() {
    platform.next.text.push_back({engine::TextEvent::Kind::Backspace, {}});
    frame();
}

// A locked button is not pressed, but the frame runs either way.
void MenuOnlineWorld::pressRegister() {
    auto* button = object("RejestracjaPrzycisk").getComponent<engine::UiButton>();
    if (button->interactable) engine.ui().press(*button);
    frame();
}

}  // namespace onlinetest
