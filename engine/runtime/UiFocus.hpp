#pragma once
// Keyboard and gamepad use of the controls in view: the arrows (or d-pad) move a visible frame to
// the nearest control in their direction, Tab and Shift+Tab go through them in reading order,
// Enter (or A) presses the framed one; a framed field takes the typing until Enter ends it. Controls out of the camera's view are never framed, so
// the focus follows the panel the camera shows.
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Platform.hpp"
#include "engine/core/ComponentRef.hpp"
#include "engine/render/ui/UiWidget.hpp"

namespace engine {

class UiFocus : public BehaviourOf<UiFocus> {
public:
    // The frame drawn around the focused control.
    Color frameColor{1, 0.85f, 0.1f, 1};

    void update() override;
    void onDisable() override;

    // The focused control, or null.
    UiWidget* focused() const { return focused_.get(); }

private:
    struct Candidate {
        UiWidget* widget;
        Vector2 pixel;  // its centre on the screen
    };
    std::vector<Candidate> candidates() const;
    void handleKeys(const std::vector<NavigationKey>& keys);
    void handle(NavigationKey key);
    void move(const std::vector<Candidate>& all, Vector2 direction);
    void step(const std::vector<Candidate>& all, int by);
    void activate(UiWidget& widget);
    void focus(UiWidget* widget);
    void placeFrame();

    ComponentRef<UiWidget> focused_;
    ObjectRef frame_;
    bool typingBefore_ = false;  // a field had the typing at the end of the previous frame
};

}  // namespace engine
