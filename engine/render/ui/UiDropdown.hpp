#pragma once
// A drop-down list: shows the chosen option; a click opens the list below it, and choosing an
// option sets the value and closes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ui/UiWidget.hpp"

namespace engine {

class UiDropdown : public ComponentOf<UiDropdown, UiWidget> {
public:
    std::vector<std::string> options;
    bool interactable = true;
    // Called when the value changes, by the player or by setValue.
    std::function<void(int)> onValueChanged;

    Color color{1, 1, 1, 1};
    Color textColor{0.196f, 0.196f, 0.196f, 1};
    Color listColor{1, 1, 1, 1};
    Color chosenColor{0.78f, 0.84f, 1, 1};
    float fontSize = 14;  // em size, canvas units

    int value() const { return value_; }
    // Kept within the options; notifies when it changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    bool expanded() const { return expanded_; }
    void hide() { expanded_ = false; }

    bool takesTouches() const override { return interactable; }
    bool contains(Vector2 local) const override;
    void click(Vector2 local) override;
    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
    bool onTop() const override { return expanded_; }

private:
    int clamped(int value) const;
    // The option under a local point of the open list, or -1.
    int optionAt(Vector2 local) const;
    Vector2 optionCentre(int index) const;
    void drawRow(RenderDevice& device, const View& view, Vector2 centre, const std::string& text, Color fill) const;
    Vector2 listCentre() const;
    Vector2 listSize() const;

    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
