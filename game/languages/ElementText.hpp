#pragma once
// The text of a text element, whichever widget shows it: a screen text or a text in the world.
#include <string>

namespace engine {
class GameObject;
}

namespace zorvik {

// Writes the text the object shows (engine::shownText); false, and an error in the log, when it
// shows none.
bool setElementText(engine::GameObject& element, const std::string& text);
std::string elementText(const engine::GameObject& element);
// Gives an object a screen text showing `text`.
void addElementText(engine::GameObject& element, const std::string& text);

}  // namespace zorvik
