/*
 * Tries the three text components in a fixed order and returns a copy of the first one's text; an
 * empty text is still a value, distinct from having no component.
 */
#include "app/ObjectText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik::app {

std::optional<std::string> objectText(const engine::GameObject& object) {
    if (const auto* t = object.getComponent<engine::UiText>()) return t->text;
    if (const auto* t = object.getComponent<engine::TextMesh>()) return t->text;
    if (const auto* t = object.getComponent<engine::UiInputField>()) return t->text;
    return std::nullopt;
}

}  // namespace zorvik::app
