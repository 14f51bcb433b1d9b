#pragma once
// Which text an object shows, whichever part shows it: its widget text, else its text in the
// world, else its input field's text. The one place that decides; reading and writing go through
// the pointer. Null for an object without any of them.
#include <string>

namespace engine {

class GameObject;

std::string* shownText(GameObject& object);
const std::string* shownText(const GameObject& object);

}  // namespace engine
