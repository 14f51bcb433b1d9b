#pragma once
// Fades move the alpha of every text and picture of an object and of its children.
namespace engine {
class GameObject;
}

namespace zorvik {

void addToAlpha(engine::GameObject& object, float change);

}  // namespace zorvik
