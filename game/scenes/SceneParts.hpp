#pragma once
// Small helpers for building scenes and templates in code: each states only what differs from
// the engine's defaults.
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Resources;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace zorvik {

// A sprite of the named picture, at the object's scale.
engine::SpriteRenderer& addSprite(engine::GameObject& object, engine::Resources& resources, const std::string& picture,
                                  engine::Color tint = {});
// A text in the world, `size` world units high.
engine::TextMesh& addText(engine::GameObject& object, const std::string& text, float size,
                          engine::Color color = {1, 1, 1, 1});
void place(engine::GameObject& object, engine::Vector3 localPosition, float scale = 1);

}  // namespace zorvik
