#pragma once
// A widget: a rectangle centred on its object, drawn on the canvas above it.
#include "engine/core/Math.hpp"
#include "engine/render/Drawable.hpp"

namespace engine {

class UiWidget : public Drawable {
public:
    // Canvas units: pixels on a screen canvas, world units on a world canvas; before the object's scale.
    float width = 100;
    float height = 100;
    // False for a control meant to be found by touch only (a hidden one): the keys' focus skips it.
    bool keyFocus = true;
    // Drawn after every other part of its kind, whatever its depth: a notice over the controls.
    bool overlay = false;
    Vector2 size() const { return {width, height}; }

    // The nearest canvas on this object or above it; null outside any.
    const Canvas* canvas() const;
    Placement placement() const override;
    float boundsRadius(RenderDevice& device, const View& view) const override;
    bool onTop() const override { return overlay; }

    // Touches: whether this widget takes them now, whether a local point falls on it, and a click
    // (a touch that began and ended on it) at a local point.
    virtual bool takesTouches() const { return false; }
    virtual bool contains(Vector2 local) const;
    virtual void click(Vector2 local) { (void)local; }
    // A touch that began on this widget is held (true) or has ended or been cancelled (false).
    virtual void setHeld(bool held) { (void)held; }

protected:
    UiWidget() = default;
    UiWidget(const UiWidget&) = default;
};

}  // namespace engine
