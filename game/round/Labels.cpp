/*
 * Writes and reads the text of an object that shows it through a TextMesh, a UiText or both.
 */
#include "game/round/Labels.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {

void setLabel(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    // Both components are written when both exist, so labelOf, which looks at the mesh first,
    // reads the same text back.
    if (auto* mesh = object->getComponent<engine::TextMesh>()) mesh->text = text;
    if (auto* widget = object->getComponent<engine::UiText>()) widget->text = text;
}

std::string labelOf(const engine::GameObject* object) {
    if (!object) return {};
    if (auto* mesh = object->getComponent<engine::TextMesh>()) return mesh->text;
    if (auto* widget = object->getComponent<engine::UiText>()) return widget->text;
    return {};
}

}  // namespace zorvik
