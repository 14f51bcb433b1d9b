/*
 * Draws the engine's quads and texts through SDL and saves finished frames as PNG. Pictures and
 * painted texts become textures under number ids, found again by path or by text and style.
 * Between beginFrame and endFrame each quad reaches drawGeometry, which picks the affine layer, a
 * scaled copy, a plain copy or triangles. What the layer has taken must be flushed before anything
 * is drawn past it and before the render target changes, or the order of the quads is lost. With a
 * frame texture, drawing and capture use that, and the window gets a copy.
 */
#include "engine/platform/sdl/SdlRenderDevice.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/ClipToScreen.hpp"
#include "engine/platform/sdl/UprightQuad.hpp"

namespace engine {

namespace {

// Clamped first, since converting an out-of-range float to Uint8 is undefined; the added half
// rounds to nearest, so 0.5 gives 128 and 1.0 gives 255.
Uint8 channel(float value) { return Uint8(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

void setDrawColor(SDL_Renderer* renderer, Color c) {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

// Whether every pixel of the picture fully covers what lies behind it.
bool opaque(SDL_Surface* picture) {
    // A palette may hold see-through entries and a colour key hides one colour, so only a picture
    // with neither, and no alpha channel, passes without a look at its pixels.
    if (!SDL_ISPIXELFORMAT_ALPHA(picture->format->format) && !picture->format->palette && !SDL_HasColorKey(picture))
        return true;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    // When in doubt the picture counts as see-through: blending it is slower but still looks
    // right.
    if (!rgba) return false;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so they are stepped by pitch, not by width times 4. RGBA32 keeps
        // alpha in the fourth byte on any byte order.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, bool drawToTexture)
    : renderer_(renderer),
      drawToTexture_(drawToTexture),
      software_(isSoftware(renderer)),
      layer_(renderer),
      scaled_(renderer) {
    // Sprites are drawn at any scale; nearest-pixel sampling would make them shimmer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// Takes over the texture and the pixels. Ids start at 1, which leaves 0 to mean no texture.
TextureId SdlRenderDevice::keep(TexturePtr texture, bool opaque, SurfacePtr pixels) {
    const TextureId id{nextId_++};
    textures_.emplace(id.value, Texture{std::move(texture), opaque, std::move(pixels)});
    return id;
}

std::optional<TextureId> SdlRenderDevice::loadTexture(const std::string& path) {
    // Only successes are remembered: a path that failed is tried, and logged, again on the next
    // call.
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    SurfacePtr picture(IMG_Load(path.c_str()));
    TexturePtr texture(picture ? SDL_CreateTextureFromSurface(renderer_, picture.get()) : nullptr);
    if (!texture) {
        Log::error("cannot load picture \"" + path + "\": " + (picture ? SDL_GetError() : IMG_GetError()));
        return std::nullopt;
    }
    const bool covers = opaque(picture.get());
    // Null here is no failure: without these pixels a turned picture is drawn as triangles instead
    // of through the affine layer.
    SurfacePtr pixels(software_ && covers ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                          : nullptr);
    const TextureId id = keep(std::move(texture), covers, std::move(pixels));
    byPath_.emplace(path, id);
    return id;
}

TextureSize SdlRenderDevice::textureSize(TextureId id) const {
    auto it = textures_.find(id.value);
    TextureSize size;
    if (it != textures_.end()) SDL_QueryTexture(it->second.texture.get(), nullptr, nullptr, &size.width, &size.height);
    return size;
}

TextureId SdlRenderDevice::textTexture(const std::string& utf8, const TextStyle& style) {
    // The key needs each style field that TextPainter reads; with one left out, a text would come
    // back painted in another style. Colour is absent because texts are painted white and tinted
    // when drawn.
    TextKey key{utf8, style.pixelSize, style.bold, style.italic, style.wrapWidth, style.align};
    if (const TextureId* cached = texts_.find(key)) return *cached;
    TextureId id;
    // When nothing is painted the id stays 0 and is cached like any other, so an empty or failing
    // text is not painted anew each frame.
    if (SurfacePtr pixels = painter_.paint(utf8, style)) {
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
        if (texture) id = keep(std::move(texture));
    }
    // The texture goes with the entry the cache drops, so an id kept by a caller beyond that point
    // draws nothing.
    if (auto evicted = texts_.insert(std::move(key), id)) textures_.erase(evicted->value);
    return id;
}

bool SdlRenderDevice::prepareFrameTexture(ScreenSize screen) {
    int width = 0, height = 0;
    if (frame_) SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
    if (frame_ && ScreenSize{width, height} == screen) return true;
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                   std::max(1, screen.width), std::max(1, screen.height)));
    if (!frame_) {
        Log::error(std::string("cannot make the frame texture: ") + SDL_GetError());
        return false;
    }
    // The finished frame replaces what the window holds, whatever alpha the frame's own pixels
    // have.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderDevice::beginFrame(ScreenSize screen, Color clear) {
    drawing_ = screen;
    // If the texture cannot be made, frame_ is null and the frame is drawn straight to the
    // renderer's own target; endFrame and capturePng test frame_ for this.
    if (drawToTexture_ && prepareFrameTexture(screen)) SDL_SetRenderTarget(renderer_, frame_.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, clear);
    SDL_RenderClear(renderer_);
    if (software_) layer_.begin(screen);
}

void SdlRenderDevice::drawGeometry(SDL_Texture* texture, const std::array<Vector2, 4>& corners,
                                   const std::array<SDL_FPoint, 4>& uvs, Color color, bool covers,
                                   const SDL_Surface* layerPixels, int id) {
    const SDL_Color tint = toSdl(color);
    std::vector<SDL_Vertex> quad(4);
    // Flips the y axis: on a screen 720 high, a corner at y 100 lands at 620.
    for (std::size_t i = 0; i < 4; ++i) quad[i] = {{corners[i].x, float(drawing_.height) - corners[i].y}, tint, uvs[i]};
    std::vector<SDL_Vertex> shown = clipToScreen(quad, float(drawing_.width), float(drawing_.height));
    const std::optional<UprightQuad> upright = uprightQuad(shown);
    // Returns without a flush, so that turned pictures drawn in a row can gather in the layer.
    if (covers && !upright && layerPixels && layer_.paint(shown, *layerPixels)) return;
    // From here on drawing goes straight to the target, so the layer's earlier quads must land
    // first or they would cover this one.
    layer_.flush();
    if (upright && software_ && copyScaled(texture, id, quad, tint, !covers)) return;
    if (covers && upright) return copyUpright(texture, *upright, tint);
    // A fan of triangles over the convex part that is inside. SDL's software renderer draws two
    // triangles that make an upright rectangle as a copy of the picture's corners, which mirrors a
    // picture turned by a right angle instead of turning it; such a picture goes a triangle at a time.
    std::vector<int> indices;
    // A quad clipped to five corners gives the triangles 0 1 2, 0 2 3 and 0 3 4. With nothing left
    // in view there are no indices and the loop below does not run.
    for (int i = 1; i + 1 < int(shown.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    const int batch = software_ && !upright ? 3 : int(indices.size());
    for (int first = 0; first < int(indices.size()); first += batch)
        SDL_RenderGeometry(renderer_, texture, shown.data(), int(shown.size()), indices.data() + first, batch);
}

// A copy, not triangles: SDL's software renderer crashes on some upright quads drawn as geometry
// (the menu's background on a 1280 x 720 or a 1080 x 1920 screen). Only for pictures that cover
// what lies behind them: a blended copy would leave the frame's alpha short of opaque.
void SdlRenderDevice::copyUpright(SDL_Texture* texture, const UprightQuad& quad, SDL_Color tint) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_Rect source = quad.source(width, height);
    if (source.w <= 0 || source.h <= 0) return;
    // The colour mod stays with the texture, so it is set back to white below; otherwise later
    // copies of this picture would keep the tint. Alpha needs no mod, as only fully opaque tints
    // get here.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_RenderCopyExF(renderer_, texture, &source, &quad.area, 0, nullptr, quad.flip);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
}

// The whole picture scaled once to its drawn size, the frame cutting it: the part in view changes
// as the view moves, the scaled picture does not.
bool SdlRenderDevice::copyScaled(SDL_Texture* texture, int id, const std::vector<SDL_Vertex>& quad, SDL_Color tint,
                                 bool blend) {
    const std::optional<UprightQuad> whole = uprightQuad(quad);
    // False sends the caller on to the other ways of drawing; id 0 is a plain fill, with no
    // picture to scale. An empty source below returns true instead: there is nothing left to draw.
    if (!whole || id == 0) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_Rect source = whole->source(width, height);
    if (source.w <= 0 || source.h <= 0) return true;
    return scaled_.draw(id, texture, source, whole->area, whole->flip, tint, blend);
}

void SdlRenderDevice::drawQuad(TextureId texture, const std::array<Vector2, 4>& corners, Color tint, bool flipX,
                               bool flipY) {
    auto it = textures_.find(texture.value);
    if (it == textures_.end()) return;
    SDL_Texture* picture = it->second.texture.get();
    // An opaque picture tinted to alpha 0.5 must blend, so the mode is chosen again at each draw
    // of the shared texture.
    const bool covers = it->second.opaque && tint.a >= 1.0f;
    SDL_SetTextureBlendMode(picture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Texture rows run top to bottom; corners go bottom-left, bottom-right, top-right, top-left.
    const float left = flipX ? 1.0f : 0.0f, right = 1.0f - left;
    // Unflipped, the bottom corners take v 1 and the top ones v 0; flipY swaps them.
    const float bottom = flipY ? 0.0f : 1.0f, top = 1.0f - bottom;
    // The affine layer is handed the picture's raw pixels, so a picture with a colour tint is kept
    // out of it.
    const bool untinted = tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f;
    drawGeometry(picture, corners, {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, tint, covers,
                 untinted ? it->second.pixels.get() : nullptr, texture.value);
}

void SdlRenderDevice::fillQuad(const std::array<Vector2, 4>& corners, Color color) {
    // Without a texture SDL blends by the renderer's draw mode, which beginFrame sets.
    drawGeometry(nullptr, corners, {}, color, false);
}

void SdlRenderDevice::endFrame() {
    // Flushed while the frame texture is still the target; after the switch these quads would miss
    // the frame and any capture of it.
    layer_.flush();
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    finished_ = drawing_;
    skipped_ = false;
}

void SdlRenderDevice::paintOverFrame(const std::function<void()>& paint) {
    // Without a frame texture the renderer's own surface still holds the frame, and paint draws
    // onto it directly.
    if (frame_) SDL_SetRenderTarget(renderer_, frame_.get());
    paint();
    layer_.flush();
    if (!frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
}

bool SdlRenderDevice::capturePng(const std::string& path) {
    if (finished_.width <= 0 || finished_.height <= 0) {
        Log::error("cannot capture \"" + path + "\": no frame drawn yet");
        return false;
    }
    if (skipped_) {
        Log::error("cannot capture \"" + path + "\": the last frame was not drawn");
        return false;
    }
    // Remembered and put back after the read, before either return, so a capture taken in the
    // middle of drawing does not redirect what follows.
    SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_.get());
    int width = 0, height = 0;
    if (frame_)
        SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Reads no further than both the target and the finished frame reach: a 960 x 540 frame on an
    // output now 800 x 600 gives an 800 x 540 picture.
    const SDL_Rect area{0, 0, std::min(width, finished_.width), std::min(height, finished_.height)};
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
    const bool read =
        shot && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, drawingInto);
    if (!read || IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        Log::error("cannot capture \"" + path + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
