#pragma once
// Pictures drawn upright at a scale by SDL's software renderer: the round's ground at the view's
// zoom, the detector, the minimap, buttons. SDL scales each with linear filtering through
// temporary surfaces every time it is drawn (a round frame at 1280 x 720: 3.1 ms, of which 1.2 ms
// the ground); a copy scaled once and kept while that size is drawn goes into the frame unscaled,
// which SDL does as plain row copies for opaque pictures (the frame: 1.3 ms).
#include <SDL.h>

#include <cstddef>
#include <tuple>

#include "engine/platform/sdl/LruCache.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"

namespace engine {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws the part `source` of the picture (`id` names it for good) into `area` of the frame,
    // mirrored by `flip`; false when the scaled copy would be too large to keep.
    bool draw(int id, SDL_Texture* picture, const SDL_Rect& source, const SDL_FRect& area, SDL_RendererFlip flip,
              SDL_Color tint, bool blend);

    // Largest copy kept, in pixels: a ground tile on a 1080 x 1920 screen is 2 million.
    static constexpr long kMaxPixels = 2'500'000;
    // Copies kept at most, and their pixels together (24 MB, which a phone can spare): the menu
    // at 1080 x 1920 keeps 3.7 million, a round frame 1.6 million.
    static constexpr std::size_t kCount = 64;
    static constexpr long kBudget = 6'000'000;

private:
    using Key = std::tuple<int, int, int, int, int, int, int, int>;  // id, source, size, flip and blending
    SDL_Texture* scaled(const Key& key, SDL_Texture* picture, const SDL_Rect& source, int width, int height,
                        SDL_RendererFlip flip, bool blend);

    SDL_Renderer* renderer_;
    // Every picture of a frame, and a tile's size wavers by a pixel as the view moves.
    LruCache<Key, TexturePtr> copies_{kCount};
    long kept_ = 0;  // pixels of the copies kept
};

}  // namespace engine
