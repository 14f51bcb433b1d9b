/*
 * Ties a widget to the nearest canvas at or above it, which decides its placement, and gives the
 * rectangle's bounds and hit test.
 */
#include "engine/render/ui/UiWidget.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/ui/Canvas.hpp"

namespace engine {

const Canvas* UiWidget::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>()) return c;
    return nullptr;
}

Drawable::Placement UiWidget::placement() const {
    const Canvas* c = canvas();
    // The nearest canvas decides alone: when it is disabled, an enabled one further up is not
    // tried.
    if (!c || !c->isActiveAndEnabled()) return {false, nullptr};
    return {true, c->mode == Canvas::Mode::ScreenOverlay ? c : nullptr};
}

float UiWidget::boundsRadius(RenderDevice&, const View&) const { return cornerRadius(transform(), {}, size()); }

bool UiWidget::contains(Vector2 local) const {
    // Edges count as inside: width 100 takes x from -50 to 50.
    return std::fabs(local.x) <= width * 0.5f && std::fabs(local.y) <= height * 0.5f;
}

}  // namespace engine
