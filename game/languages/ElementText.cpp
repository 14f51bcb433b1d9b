/*
 * Reads and writes an object's displayed text through the pointer the engine's lookup returns,
 * which is null when nothing shows text.
 */
#include "game/languages/ElementText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ObjectText.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {

bool setElementText(engine::GameObject& element, const std::string& text) {
    if (std::string* shown = engine::shownText(element)) {
        *shown = text;
        return true;
    }
    engine::Log::error("Text element " + element.name() + " has no text to show");
    return false;
}

std::string elementText(const engine::GameObject& element) {
    const std::string* shown = engine::shownText(element);
    // An empty result can mean an empty text or no text at all; unlike the setter, this logs
    // nothing.
    return shown ? *shown : std::string();
}

void addElementText(engine::GameObject& element, const std::string& text) {
    element.addComponent<engine::UiText>().text = text;
}

}  // namespace zorvik
