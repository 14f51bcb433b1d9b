/*
 * Draws a widget's rectangle as a textured or plain quad, multiplying its colour by a tint from
 * the button on the same object.
 */
#include "engine/render/ui/UiImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/ui/UiButton.hpp"

namespace engine {

Color UiImage::shownColor() const {
    const UiButton* button = gameObject().getComponent<UiButton>();
    if (!button || (button->interactable && !button->pressed())) return color;
    // Every channel is multiplied, alpha included: opaque white under the default disabledTint
    // comes out 0.784 grey at half opacity.
    Color t = button->interactable ? button->pressedTint : button->disabledTint;
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void UiImage::draw(RenderDevice& device, const View& view) const {
    auto corners = screenCorners(transform(), view, {}, size());
    if (sprite && sprite->texture) device.drawQuad(sprite->texture, corners, shownColor(), false, false);
    else device.fillQuad(corners, shownColor());
}

}  // namespace engine
