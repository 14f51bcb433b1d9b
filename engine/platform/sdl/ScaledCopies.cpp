#include "engine/platform/sdl/ScaledCopies.hpp"

#include <cmath>
#include <optional>

namespace engine {
namespace {

// Beyond this many pixels from the frame a copy is not worth keeping (and int rectangles end).
constexpr float kReach = 1 << 20;

long pixels(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return long(width) * height;
}

}  // namespace

SDL_Texture* ScaledCopies::scaled(const Key& key, SDL_Texture* picture, const SDL_Rect& source, int width,
                                  int height, SDL_RendererFlip flip, bool blend) {
    if (TexturePtr* kept = copies_.find(key)) return kept->get();
    // A copy in the frame's own format goes in as plain rows. One to blend is kept in another:
    // SDL's fast blenders for the frame's format and its mirror image leave an opaque frame's
    // alpha at 253 or 254; the general one for this pair keeps it at 255, as SDL's scaled copies did.
    const Uint32 format = blend ? SDL_PIXELFORMAT_RGBA8888 : SDL_PIXELFORMAT_RGBA32;
    TexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return nullptr;
    // The copy takes the picture's pixels as they are, alpha included.
    SDL_BlendMode pictureBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(picture, &pictureBlend);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy.get());
    SDL_RenderCopyEx(renderer_, picture, &source, nullptr, 0, nullptr, flip);
    SDL_SetRenderTarget(renderer_, drawingInto);
    SDL_SetTextureBlendMode(picture, pictureBlend);
    SDL_Texture* made = copy.get();
    kept_ += long(width) * height;
    if (std::optional<TexturePtr> evicted = copies_.insert(key, std::move(copy))) kept_ -= pixels(evicted->get());
    // Over the budget (many large pictures at once, a zoom that keeps changing) all go, to be
    // scaled again as they are drawn.
    if (kept_ > kBudget) {
        copies_ = LruCache<Key, TexturePtr>(kCount);
        kept_ = 0;
        return nullptr;
    }
    return made;
}

bool ScaledCopies::draw(int id, SDL_Texture* picture, const SDL_Rect& source, const SDL_FRect& area,
                        SDL_RendererFlip flip, SDL_Color tint, bool blend) {
    if (!(std::fabs(area.x) < kReach && std::fabs(area.y) < kReach && area.w < kReach && area.h < kReach))
        return false;
    // Edges rounded, so that neighbours meet where they met unrounded.
    const int left = int(std::lround(area.x)), top = int(std::lround(area.y));
    const int width = int(std::lround(area.x + area.w)) - left, height = int(std::lround(area.y + area.h)) - top;
    if (width <= 0 || height <= 0) return true;
    if (long(width) * height > kMaxPixels) return false;
    // Drawn at its own size, SDL copies it as fast without a copy kept.
    if (width == source.w && height == source.h && flip == SDL_FLIP_NONE) return false;
    const Key key{id, source.x, source.y, source.w, source.h, width, height, int(flip) | (blend ? 4 : 0)};
    SDL_Texture* copy = scaled(key, picture, source, width, height, flip, blend);
    if (!copy) return false;
    const SDL_Rect to{left, top, width, height};
    SDL_SetTextureBlendMode(copy, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    SDL_RenderCopy(renderer_, copy, nullptr, &to);
    return true;
}

}  // namespace engine
