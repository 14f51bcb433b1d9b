#pragma once
// A button: a touch that begins on it and ends on it clicks it, while it is interactable.
#include <functional>

#include "engine/render/ui/UiWidget.hpp"

namespace engine {

class UiButton : public ComponentOf<UiButton, UiWidget> {
public:
    bool interactable = true;
    std::function<void()> onClick;
    // Multiplies the colour of the image on the button's object while the button is not interactable.
    Color disabledTint{0.784f, 0.784f, 0.784f, 0.5f};
    // Multiplies it while a finger holds the button down: the player sees the press take.
    Color pressedTint{0.72f, 0.72f, 0.72f, 1};

    bool takesTouches() const override { return interactable; }
    void click(Vector2 local) override;
    void setHeld(bool held) override { held_ = held; }
    bool pressed() const { return held_ && interactable; }
    // The button's image draws it; the button only takes touches.
    void draw(RenderDevice&, const View&) const override {}

private:
    bool held_ = false;
};

}  // namespace engine
