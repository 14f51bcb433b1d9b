/*
 * Reads and writes an object's text in place, through the string pointer that engine::shownText
 * gives, null meaning there is no text.
 */
#include "game/shared/Labels.hpp"

#include "engine/render/ObjectText.hpp"

namespace zorvik {

void setLabel(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (std::string* shown = engine::shownText(*object)) *shown = text;
}

std::string labelOf(const engine::GameObject* object) {
    const std::string* shown = object ? engine::shownText(*object) : nullptr;
    return shown ? *shown : std::string();
}

}  // namespace zorvik
