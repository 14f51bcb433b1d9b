#pragma once
// An on-screen stick: a touch that begins on it drags the knob; the knob's offset from the base,
// over the movement range, gives the axes "Vertical" and "Horizontal" in [-1, 1].
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace engine {

class VirtualStick : public BehaviourOf<VirtualStick> {
public:
    // Knob travel in pixels that gives full deflection.
    int movementRange = 50;
    // A touch that begins this close to the base (pixels) takes the stick.
    float captureRadius = 160;

    // The object sits on a screen canvas: its position is the base centre in pixels. A child named
    // "Knob", if any, is moved with the knob.
    float axis(std::string_view name) const;
    // A deflection from elsewhere (a gamepad's stick), each axis in [-1, 1]; used while no touch drags.
    void setExternal(Vector2 axes) { external_ = axes; }

    void update() override { refresh(); }
    void onDisable() override;

private:
    void refresh() const;
    void placeKnob() const;

    mutable int finger_ = -1;
    mutable Vector2 offset_;  // pixels
    mutable std::uint64_t frame_ = 0;
    Vector2 external_;
};

}  // namespace engine
