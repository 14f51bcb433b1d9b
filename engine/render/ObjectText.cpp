/*
 * Finds the text an object shows by trying its components in a fixed order; the first one found
 * wins, even when its text is empty.
 */
#include "engine/render/ObjectText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"

namespace engine {

std::string* shownText(GameObject& object) {
    if (auto* widget = object.getComponent<UiText>()) return &widget->text;
    if (auto* mesh = object.getComponent<TextMesh>()) return &mesh->text;
    if (auto* field = object.getComponent<UiInputField>()) return &field->text;
    return nullptr;
}

// The cast only reuses the lookup, which changes nothing.
const std::string* shownText(const GameObject& object) { return shownText(const_cast<GameObject&>(object)); }

}  // namespace engine
