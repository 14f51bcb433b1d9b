#include "tests/game/menu/MenuWorld.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiButton.hpp"

namespace menutest {

const engine::MessageTable& TimeRequests::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}.on("Czas", &TimeRequests::Czas);
    return table;
}

void MenuWorld::loadMenu() {
    load("Menu Startowe");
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
