/*
 * Draws one textured quad centred on the object's origin and derives its bounds from the same
 * sprite size; without a sprite the radius is 0 and nothing is drawn.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

float SpriteRenderer::boundsRadius(RenderDevice&, const View&) const {
    return sprite ? cornerRadius(transform(), {}, sprite->size) : 0;
}

void SpriteRenderer::draw(RenderDevice& device, const View& view) const {
    if (!sprite || !sprite->texture) return;
    device.drawQuad(sprite->texture, screenCorners(transform(), view, {}, sprite->size), color, flipX, flipY);
}

}  // namespace engine
