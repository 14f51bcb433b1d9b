#pragma once
// Touches and typing for widgets. Each frame, before shapes are pressed, a touch that begins goes
// to the front-most interactable widget under it; it clicks that widget if it ends on it too. Then
// the frame's typing goes to the focused input field.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRef.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"

namespace engine {

class Input;
class RenderDevice;
class Scene;
struct TextEvent;
class UiDropdown;
class UiInputField;
class UiWidget;
struct DrawList;

class UiEvents {
public:
    // Returns the fingers the widgets took (this frame's and those held since), so that shapes
    // behind a widget are not pressed.
    std::vector<int> dispatch(Scene& scene, const Input& input, RenderDevice& device);

    // Typing for the focused field; dispatch passes on the frame's. False when no field took it.
    bool typeText(std::string_view utf8);
    // The positions, among the last dispatched frame's text events, of the typed texts that no
    // field took (a script's typing that went nowhere is a mistake in the script).
    const std::vector<std::size_t>& untakenTyping() const { return untaken_; }
    void keyBackspace();
    // Enter: the focused field's edit ends.
    void keySubmit();
    // The keyboard's press of a widget, as a click in its middle: a field takes the typing focus.
    void press(UiWidget& widget);
    // The back key closes an open list and nothing else; false when no list is open.
    bool closeOpenList();
    // A field has the focus: a platform shows its on-screen keyboard meanwhile.
    bool wantsText() const;
    // Where the focused field is drawn on screen; none while no field has the typing.
    std::optional<TextArea> typingArea(const Scene& scene, ScreenSize screen, RenderDevice& device) const;

private:
    struct Hit {
        UiWidget* widget = nullptr;
        Vector2 local;
    };
    struct Press {
        int finger;
        ComponentRef<UiWidget> widget;  // empty: a touch that only closed an open list
    };

    // False for typed text that no field took.
    bool typed(const TextEvent& e);
    Hit hitAt(const DrawList& list, Vector2 pixel) const;
    void began(int finger, const Hit& hit);
    void ended(int finger, const Hit& hit);
    void clicked(UiWidget& widget, Vector2 local);
    void endEdit();
    bool holds(int finger) const;

    std::vector<Press> presses_;
    std::vector<std::size_t> untaken_;
    ComponentRef<UiInputField> focused_;
    ComponentRef<UiDropdown> open_;
};

}  // namespace engine
