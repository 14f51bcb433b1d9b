#pragma once
// A one-line text field: a click focuses it, then typed text goes into it until the edit ends
// (submit, or a touch elsewhere).
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/ui/UiWidget.hpp"

namespace engine {

class UiInputField : public ComponentOf<UiInputField, UiWidget> {
public:
    std::string text;
    // Shown, dimmed, while the text is empty and the field has no focus.
    std::string placeholder;
    int characterLimit = 0;  // characters, not bytes; 0: no limit
    bool password = false;   // shows one '*' per character
    bool interactable = true;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    Color color{1, 1, 1, 1};
    Color textColor{0.196f, 0.196f, 0.196f, 1};
    Color placeholderColor{0.196f, 0.196f, 0.196f, 0.5f};
    float fontSize = 14;  // em size, canvas units

    bool focused() const { return focused_; }
    // Typing: only while focused and interactable; the text stops at the character limit.
    void type(std::string_view utf8);
    void backspace();
    // Drops the focus and tells onEndEdit.
    void endEdit();

    bool takesTouches() const override { return interactable; }
    void click(Vector2 local) override;
    void draw(RenderDevice& device, const View& view) const override;

protected:
    void onLiveChanged(bool live) override;

private:
    void changed();
    std::string shownText() const;

    bool focused_ = false;
};

}  // namespace engine
