#pragma once
// Opaque pictures drawn turned by SDL's software renderer (the round's ground, turned with the
// view) are painted by our own affine mapper into a see-through layer of the frame's size, which
// goes into the frame in one blended copy before anything else is drawn. SDL's triangles cost two
// 64-bit divisions a pixel: 9 ms for a turned 1280 x 720 ground. Sampling is nearest-pixel, as
// SDL's triangles sample.
#include <vector>

#include "engine/core/Platform.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"

namespace engine {

class AffineLayer {
public:
    explicit AffineLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A frame of this size begins.
    void begin(ScreenSize screen);
    // Paints a convex polygon (frame pixels, rows top to bottom, texture coordinates 0..1) of an
    // RGBA32 picture; false when it cannot, and the caller draws it another way.
    bool paint(const std::vector<SDL_Vertex>& polygon, const SDL_Surface& picture);
    // Something else is about to be drawn: what was painted goes into the frame first.
    void flush();

private:
    bool make();
    bool lock();
    void fillRow(int y, float left, float right, const float (&map)[6], const SDL_Surface& picture);
    void clear(const SDL_Rect& area);

    SDL_Renderer* renderer_;
    TexturePtr texture_;
    ScreenSize size_;
    Uint32* pixels_ = nullptr;  // while locked
    int pitch_ = 0;             // in pixels
    SDL_Rect painted_{};        // not yet in the frame
    SDL_Rect stale_{};          // in the frame, to be made see-through again
};

}  // namespace engine
