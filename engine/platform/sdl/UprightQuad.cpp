/*
 * Recognises polygons that a plain rectangle copy can draw, and works out which pixels of the
 * picture to copy. Mirroring is carried in the flip flags, so the source rectangle itself always
 * runs forwards.
 */
#include "engine/platform/sdl/UprightQuad.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cut corners get their texture coordinates along different edges, a rounding error apart.
bool close(float a, float b) { return std::fabs(a - b) <= 1e-4f; }

}  // namespace

std::optional<UprightQuad> uprightQuad(const std::vector<SDL_Vertex>& polygon) {
    if (polygon.size() != 4) return std::nullopt;
    float left = polygon[0].position.x, right = left, top = polygon[0].position.y, bottom = top;
    for (const SDL_Vertex& v : polygon) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // A polygon without width or height has no two distinct columns or rows to sort its corners
    // into.
    if (!(left < right && top < bottom)) return std::nullopt;
    std::optional<float> u[2], w[2];  // u by column, v by row
    for (const SDL_Vertex& v : polygon) {
        // Exact comparison works because the bounds are copied from the corners themselves; a
        // slightly turned quad has a third x or y and is refused.
        const bool onLeft = v.position.x == left, onTop = v.position.y == top;
        if (!onLeft && v.position.x != right) return std::nullopt;
        if (!onTop && v.position.y != bottom) return std::nullopt;
        std::optional<float>& column = u[onLeft ? 0 : 1];
        std::optional<float>& row = w[onTop ? 0 : 1];
        // The first corner on a column or row sets its coordinate, and later ones must agree with
        // it.
        if ((column && !close(*column, v.tex_coord.x)) || (row && !close(*row, v.tex_coord.y))) return std::nullopt;
        column = v.tex_coord.x;
        row = v.tex_coord.y;
    }
    if (!u[0] || !u[1] || !w[0] || !w[1]) return std::nullopt;
    UprightQuad q{{left, top, right - left, bottom - top}, *u[0], *w[0], *u[1], *w[1], SDL_FLIP_NONE};
    if (q.u0 > q.u1) q.flip = SDL_RendererFlip(q.flip | SDL_FLIP_HORIZONTAL);
    if (q.v0 > q.v1) q.flip = SDL_RendererFlip(q.flip | SDL_FLIP_VERTICAL);
    return q;
}

SDL_Rect UprightQuad::source(int width, int height) const {
    const int x0 = int(std::lround(std::min(u0, u1) * width)), x1 = int(std::lround(std::max(u0, u1) * width));
    const int y0 = int(std::lround(std::min(v0, v1) * height)), y1 = int(std::lround(std::max(v0, v1) * height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
