#include "game/languages/ElementText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {

bool setElementText(engine::GameObject& element, const std::string& text) {
    if (auto* ui = element.getComponent<engine::UiText>()) {
        ui->text = text;
        return true;
    }
    if (auto* mesh = element.getComponent<engine::TextMesh>()) {
        mesh->text = text;
        return true;
    }
    engine::Log::error("Text element " + element.name() + " has no text to show");
    return false;
}

std::string elementText(const engine::GameObject& element) {
    if (auto* ui = element.getComponent<engine::UiText>()) return ui->text;
    if (auto* mesh = element.getComponent<engine::TextMesh>()) return mesh->text;
    return {};
}

void addElementText(engine::GameObject& element, const std::string& text) {
    element.addComponent<engine::UiText>().text = text;
}

}  // namespace zorvik
