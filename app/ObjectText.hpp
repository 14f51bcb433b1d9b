#pragma once
// The text an object shows through its own text component: a widget text, a world text or an
// input field. Nothing when it has none.
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace zorvik::app {

std::optional<std::string> objectText(const engine::GameObject& object);

}  // namespace zorvik::app
