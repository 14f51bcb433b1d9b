#pragma once
// RenderDevice over an SDL_Renderer: a window's accelerated one or a software one drawing into a
// surface. Quads go through SDL_RenderGeometry, so any rotation and scale works. This is the one
// place where the engine's bottom-left origin becomes SDL's top-left one.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/AffineLayer.hpp"
#include "engine/platform/sdl/LruCache.hpp"
#include "engine/platform/sdl/ScaledCopies.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/platform/sdl/TextPainter.hpp"
#include "engine/platform/sdl/UprightQuad.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // A window's back buffer is undefined once presented, so a window draws each frame into a
    // texture that outlives the present (drawToTexture) and capture reads that; a software
    // renderer's surface keeps the frame by itself.
    SdlRenderDevice(SDL_Renderer* renderer, bool drawToTexture);

    std::optional<TextureId> loadTexture(const std::string& path) override;
    TextureSize textureSize(TextureId id) const override;
    // No texture (id 0) for a text with nothing to show.
    TextureId textTexture(const std::string& utf8, const TextStyle& style) override;

    void beginFrame(ScreenSize screen, Color clear) override;
    void drawQuad(TextureId texture, const std::array<Vector2, 4>& corners, Color tint, bool flipX,
                  bool flipY) override;
    void fillQuad(const std::array<Vector2, 4>& corners, Color color) override;
    void endFrame() override;
    void skipFrame() override { skipped_ = true; }
    bool capturePng(const std::string& path) override;
    // Paints over the finished frame, so that a later capture shows what `paint` adds.
    void paintOverFrame(const std::function<void()>& paint);

private:
    using TextKey = std::tuple<std::string, int, bool, bool, int, TextAlign>;
    // A picture without a see-through pixel is drawn without blending, SDL's much faster path,
    // whenever its tint does not make it see-through either. A software renderer also keeps the
    // pixels of such a picture, for the affine layer.
    struct Texture {
        TexturePtr texture;
        bool opaque = false;
        SurfacePtr pixels;
    };
    TextureId keep(TexturePtr texture, bool opaque = false, SurfacePtr pixels = nullptr);
    // `layerPixels`: the picture's pixels when it may be painted into the affine layer.
    // `id`: the picture's, for copies kept scaled.
    void drawGeometry(SDL_Texture* texture, const std::array<Vector2, 4>& corners,
                      const std::array<SDL_FPoint, 4>& uvs, Color color, bool covers,
                      const SDL_Surface* layerPixels = nullptr, int id = 0);
    void copyUpright(SDL_Texture* texture, const UprightQuad& quad, SDL_Color tint);
    bool copyScaled(SDL_Texture* texture, int id, const std::vector<SDL_Vertex>& quad, SDL_Color tint, bool blend);
    bool prepareFrameTexture(ScreenSize screen);

    SDL_Renderer* renderer_;
    bool drawToTexture_;
    bool software_;  // SDL's software renderer, with its own ways with geometry
    TexturePtr frame_;  // only when drawing to a texture
    ScreenSize drawing_;
    ScreenSize finished_;  // size of the last finished frame; zero before the first
    bool skipped_ = false;  // a frame went by undrawn since
    int nextId_ = 1;       // ids are never reused, so a stale id draws nothing rather than another picture
    std::unordered_map<int, Texture> textures_;
    std::map<std::string, TextureId> byPath_;
    AffineLayer layer_;
    ScaledCopies scaled_;
    TextPainter painter_;
    LruCache<TextKey, TextureId> texts_{512};
};

}  // namespace engine
