/*
 * Scales a field's box from pixels to points and flips its y axis, rounding outwards so the
 * rectangle still covers the whole field.
 */
#include "engine/platform/sdl/TextInputArea.hpp"

#include <cmath>

namespace engine {

SDL_Rect textInputRect(const TextArea& area, ScreenSize pixels, ScreenSize points) {
    if (pixels.width <= 0 || pixels.height <= 0) return {0, 0, 0, 0};
    const float sx = float(points.width) / float(pixels.width), sy = float(points.height) / float(pixels.height);
    const int left = int(std::floor(area.min.x * sx)), right = int(std::ceil(area.max.x * sx));
    // The upper edge, max.y, becomes the top: with 1080 pixels over 540 points, y 100 to 161 gives
    // rows 459 to 490.
    const int top = int(std::floor((float(pixels.height) - area.max.y) * sy));
    const int bottom = int(std::ceil((float(pixels.height) - area.min.y) * sy));
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
