#include "tests/game/menu/MenuWorld.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"

namespace menutest {

const engine::MessageTable& TimeRequests::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}.on("Czas", &TimeRequests::Czas);
    return table;
}

void MenuWorld::loadMenu(ScoreClient scores) {
    load("Menu Startowe");
    if (scores == ScoreClient::Kept) return;
    // The score client has tests of its own against a real server; here the time is answered
    // by the test, as the client would answer it.
    if (auto* client = controller().getComponent<zorvik::LadowanieDanychZBazyDanych>()) controller().removeComponent(*client);
    timeRequests = &controller().addComponent<TimeRequests>();
}

zorvik::Przycisk2& MenuWorld::menu() { return *controller().getComponent<zorvik::Przycisk2>(); }

engine::Vector3 MenuWorld::camera() { return engine::Camera::main(scene())->transform().position(); }

float MenuWorld::cameraY() { return camera().y; }

void MenuWorld::tapObject(const std::string& name) { tap(screenPoint(object(name).transform().position())); }

bool MenuWorld::interactable(const std::string& name) {
    auto* button = object(name).getComponent<engine::UiButton>();
    return button && button->interactable;
}

void MenuWorld::send(const std::string& message, engine::MessageArg arg) {
    scene().sendMessage(controller(), message, arg);
}

}  // namespace menutest
