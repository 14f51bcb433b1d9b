/*
 * Paints textured polygons by hand into a streaming texture and copies the touched rectangle into
 * the frame. paint() derives an affine map from the polygon, locks the texture on first use and
 * fills it row by row; flush() unlocks and copies. pixels_ is non-null exactly while the texture
 * is locked. painted_ grows with each polygon, becomes stale_ at the copy, and is wiped at the
 * next lock, so a frame clears only what the last copy used.
 */
#include "engine/platform/sdl/AffineLayer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The affine map from frame pixels to picture pixels, u = m[0] x + m[1] y + m[2], v = m[3] x +
// m[4] y + m[5], from three corners of the polygon; false for a polygon with no area.
bool affineMap(const std::vector<SDL_Vertex>& p, int width, int height, float (&m)[6]) {
    const SDL_FPoint a = p[0].position, b = p[1].position, c = p[2].position;
    // Twice the triangle's signed area, so either winding works. With corners (0,0), (100,0),
    // (0,100) and a picture 200 wide across the first edge, det is 10000 and u = 2x.
    const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(det) < 1e-3f) return false;
    auto solve = [&](float ta, float tb, float tc, float* out) {
        out[0] = ((tb - ta) * (c.y - a.y) - (tc - ta) * (b.y - a.y)) / det;
        out[1] = ((tc - ta) * (b.x - a.x) - (tb - ta) * (c.x - a.x)) / det;
        out[2] = ta - out[0] * a.x - out[1] * a.y;
    };
    solve(p[0].tex_coord.x * width, p[1].tex_coord.x * width, p[2].tex_coord.x * width, m);
    solve(p[0].tex_coord.y * height, p[1].tex_coord.y * height, p[2].tex_coord.y * height, m + 3);
    return true;
}

// Where the polygon's edges cross the row's centre line: its left and right ends.
bool rowSpan(const std::vector<SDL_Vertex>& p, float y, float& left, float& right) {
    left = INFINITY;
    right = -INFINITY;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SDL_FPoint a = p[i].position, b = p[(i + 1) % p.size()].position;
        // Counting a corner on the line as above it for both its edges keeps crossings paired. It
        // also skips level edges, which would divide by zero below.
        if ((a.y <= y) == (b.y <= y)) continue;
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left < right;
}

}  // namespace

void AffineLayer::begin(ScreenSize screen) {
    if (screen == size_) return;
    // Must come before the reset: it unlocks the old texture and copies out what was painted at
    // the old size.
    flush();
    size_ = screen;
    // Made when a frame of this size first paints: many screens never turn a picture.
    texture_.reset();
}

bool AffineLayer::make() {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     std::max(1, size_.width), std::max(1, size_.height)));
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    // A new texture's contents are undefined, so the whole of it is due for clearing.
    stale_ = {0, 0, size_.width, size_.height};
    return true;
}

void AffineLayer::clear(const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(pixels_ + y * pitch_ + area.x, area.w, Uint32(0));
}

bool AffineLayer::lock() {
    if (pixels_) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture_ && !make()) return false;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return false;
    pixels_ = static_cast<Uint32*>(pixels);
    // SDL gives the pitch in bytes; an RGBA32 pixel takes four.
    pitch_ = pitch / 4;
    // Clearing just this area is enough because the rest is still zero, which relies on the
    // texture keeping its pixels between locks.
    clear(stale_);
    stale_ = {};
    return true;
}

bool AffineLayer::paint(const std::vector<SDL_Vertex>& polygon, const SDL_Surface& picture) {
    if (polygon.size() < 3) return false;
    float map[6];
    if (!affineMap(polygon, picture.w, picture.h, map)) return true;  // nothing to see
    if (!lock()) return false;
    float top = INFINITY, bottom = -INFINITY;
    for (const SDL_Vertex& v : polygon) {
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // A row counts when its centre, y + 0.5, lies between top and bottom: 2.3 to 5.2 gives rows 2
    // to 4.
    const int first = std::max(0, int(std::ceil(top - 0.5f)));
    const int last = std::min(size_.height - 1, int(std::floor(bottom - 0.5f)));
    int left = size_.width, right = 0;
    for (int y = first; y <= last; ++y) {
        float from, to;
        if (!rowSpan(polygon, float(y) + 0.5f, from, to)) continue;
        fillRow(y, from, to, map, picture);
        // Rounded outwards and cut to the frame, so the copied area holds every pixel fillRow
        // writes.
        left = std::min(left, std::max(0, int(std::floor(from))));
        right = std::max(right, std::min(size_.width, int(std::ceil(to))));
    }
    // Fails when no row met the polygon inside the frame, leaving painted_ as it was.
    if (left < right && first <= last) {
        const SDL_Rect area{left, first, right - left, last + 1 - first};
        if (SDL_RectEmpty(&painted_))
            painted_ = area;
        else
            SDL_UnionRect(&painted_, &area, &painted_);
    }
    return true;
}

// Pixels whose centres lie in [left, right), stepping the picture position in 16.16 fixed point.
void AffineLayer::fillRow(int y, float left, float right, const float (&m)[6], const SDL_Surface& picture) {
    // The half-open range lets polygons that share an edge meet without a gap or a double pixel:
    // 2.3 to 5.5 fills 2, 3 and 4.
    const int x0 = std::max(0, int(std::ceil(left - 0.5f))), x1 = std::min(size_.width, int(std::ceil(right - 0.5f)));
    if (x0 >= x1) return;
    const float cx = float(x0) + 0.5f, cy = float(y) + 0.5f;
    constexpr float kOne = 65536.0f;
    Sint64 u = Sint64((m[0] * cx + m[1] * cy + m[2]) * kOne), v = Sint64((m[3] * cx + m[4] * cy + m[5]) * kOne);
    // Dropping the fraction loses under 1/65536 of a picture pixel per step, about 0.02 over 1280
    // pixels.
    const Sint64 du = Sint64(m[0] * kOne), dv = Sint64(m[3] * kOne);
    const auto* source = static_cast<const Uint32*>(picture.pixels);
    const int sourcePitch = picture.pitch / 4, maxX = picture.w - 1, maxY = picture.h - 1;
    Uint32* row = pixels_ + y * pitch_;
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
        // Rounding at the edges can step just outside the picture: -0.25 shifts down to -1 and is
        // held at 0.
        const int sx = std::clamp(int(u >> 16), 0, maxX), sy = std::clamp(int(v >> 16), 0, maxY);
        row[x] = source[sy * sourcePitch + sx];
    }
}

// The layer's opaque pixels replace the frame's, its see-through ones leave them.
void AffineLayer::flush() {
    if (!pixels_) return;
    SDL_UnlockTexture(texture_.get());
    pixels_ = nullptr;
    if (SDL_RectEmpty(&painted_)) return;
    // Source and target rectangles are the same because the layer has the frame's size.
    SDL_RenderCopy(renderer_, texture_.get(), &painted_, &painted_);
    stale_ = painted_;
    painted_ = {};
}

}  // namespace engine
