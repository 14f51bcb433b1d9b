/*
 * Adds a signed change to the alpha of an object's text mesh, screen text and sprite, then
 * recurses through its children; nothing is clamped here, so callers must balance their steps.
 */
#include "game/effects/TextAlpha.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {

void addToAlpha(engine::GameObject& object, float change) {
    if (auto* mesh = object.getComponent<engine::TextMesh>()) mesh->color.a += change;
    if (auto* widget = object.getComponent<engine::UiText>()) widget->color.a += change;
    if (auto* sprite = object.getComponent<engine::SpriteRenderer>()) sprite->color.a += change;
    for (engine::Transform* child : object.transform().children()) addToAlpha(child->gameObject(), change);
}

}  // namespace zorvik
