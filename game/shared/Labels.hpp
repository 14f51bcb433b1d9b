#pragma once
// Texts on scene objects, whichever part shows them (engine::shownText).
#include <string>

namespace engine {
class GameObject;
}

namespace zorvik {

// Sets the text of the object's text component; nothing for a missing object.
void setLabel(engine::GameObject* object, const std::string& text);
// The text shown, or "" for a missing object or one without text.
std::string labelOf(const engine::GameObject* object);

}  // namespace zorvik
