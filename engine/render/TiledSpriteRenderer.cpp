/*
 * Works in the object's local plane: the screen is mapped back into it to find the range of grid
 * cells in view, then the corners of those cells are mapped forward to the screen and drawn as one
 * quad per tile. The grid starts at the bottom-left of `area`, and cells count from there, so
 * panning the view never shifts the pattern or its mirroring.
 */
#include "engine/render/TiledSpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/View.hpp"

namespace engine {
namespace {

struct LocalBox {
    Vector2 min, max;
};

// The part of the object's local plane that the screen shows.
LocalBox visibleBox(const Transform& t, const View& view) {
    ScreenSize s = view.screen();
    const Vector2 corners[4] = {{0, 0}, {float(s.width), 0}, {float(s.width), float(s.height)}, {0, float(s.height)}};
    LocalBox box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    // On a turned object this box is wider than the screen's true outline, so some tiles drawn may
    // lie off screen, but none in view is missed.
    for (Vector2 c : corners) {
        Vector3 local = t.inverseTransformPoint(view.toWorld(c, t.position()));
        box.min = {std::min(box.min.x, local.x), std::min(box.min.y, local.y)};
        box.max = {std::max(box.max.x, local.x), std::max(box.max.y, local.y)};
    }
    return box;
}

}  // namespace

float TiledSpriteRenderer::boundsRadius(RenderDevice&, const View&) const {
    return cornerRadius(transform(), {}, area);
}

void TiledSpriteRenderer::draw(RenderDevice& device, const View& view) const {
    if (!sprite || !sprite->texture || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    Vector2 tile = sprite->size;
    Vector2 origin{-area.x / 2, -area.y / 2};
    // Rounded up, so a part tile counts whole: an area 10 wide with tiles 3 wide gives 4 columns,
    // from -5 to 7.
    int columns = int(std::ceil(area.x / tile.x)), rows = int(std::ceil(area.y / tile.y));
    LocalBox seen = visibleBox(transform(), view);
    // Clamped to the grid; when it lies out of view, last falls below first and the loops draw
    // nothing.
    int firstColumn = std::max(0, int(std::floor((seen.min.x - origin.x) / tile.x)));
    int lastColumn = std::min(columns - 1, int(std::floor((seen.max.x - origin.x) / tile.x)));
    int firstRow = std::max(0, int(std::floor((seen.min.y - origin.y) / tile.y)));
    int lastRow = std::min(rows - 1, int(std::floor((seen.max.y - origin.y) / tile.y)));
    // Every corner of the grid is worked out once and shared by the tiles that meet there, so
    // neighbours join edge to edge on screen at any zoom and turn: no gap, no overlap.
    const int width = lastColumn - firstColumn + 2;
    std::vector<Vector2> corners;
    corners.reserve(std::size_t(std::max(0, width * (lastRow - firstRow + 2))));
    for (int row = firstRow; row <= lastRow + 1; ++row)
        for (int column = firstColumn; column <= lastColumn + 1; ++column) {
            Vector3 local{origin.x + float(column) * tile.x, origin.y + float(row) * tile.y, 0};
            corners.push_back(view.toScreen(transform().transformPoint(local)));
        }
    auto corner = [&](int column, int row) { return corners[std::size_t((row - firstRow) * width + column - firstColumn)]; };
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Odd cells invert the sprite's own flip; the index is never negative here, so the
            // remainder is 0 or 1.
            bool mx = flipX != (mirrorNeighbours && column % 2 == 1);
            bool my = flipY != (mirrorNeighbours && row % 2 == 1);
            device.drawQuad(sprite->texture,
                            {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
                            color, mx, my);
        }
}

}  // namespace engine
