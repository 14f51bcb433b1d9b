#pragma once
// An on-screen stick: a touch that begins on it drags the knob; the knob's offset from the base,
// over the movement range, gives the axes "Vertical" and "Horizontal" in [-1, 1]. While no finger
// drags it, a gamepad's left stick deflects it.
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace engine {

class VirtualStick : public BehaviourOf<VirtualStick> {
public:
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kHorizontal = "Horizontal";
    // The child that shows the knob.
    static constexpr std::string_view kKnob = "Knob";

    // Knob travel in pixels that gives full deflection.
    int movementRange = 50;
    // A touch that begins this close to the base (pixels) takes the stick.
    float captureRadius = 160;

    // The object sits on a screen canvas: its position is the base centre in pixels. A child named
    // "Knob", if any, is moved with the knob.
    float axis(std::string_view name) const;

    void update() override { refresh(); }
    void onDisable() override;

private:
    void refresh() const;
    void placeKnob() const;

    mutable int finger_ = -1;
    mutable Vector2 offset_;  // pixels
    mutable std::uint64_t frame_ = 0;
    mutable Vector2 gamepad_;
};

}  // namespace engine
