#pragma once
// Keyboard text for a focused input field; the UI sets these, unset hooks drop the text.
#include <functional>
#include <string>

namespace engine {

struct TextInputHooks {
    std::function<void(const std::string&)> typed;  // UTF-8, one or more characters
    std::function<void()> backspace;
};

}  // namespace engine
