#pragma once
// The drawing surface a platform provides: textures, text pictures, quads. Positions are pixels
// from the bottom-left corner of the screen, as touches are.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"

namespace engine {

struct TextureId {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

struct TextureSize {
    int width = 0, height = 0;
};

// How the lines of a text of several lines line up with each other.
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;  // the font's em size in pixels
    bool bold = false;
    bool italic = false;
    // Lines longer than this many pixels wrap at spaces; 0 breaks lines only at '\n'.
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual std::optional<TextureId> loadTexture(const std::string& path) = 0;
    virtual TextureSize textureSize(TextureId id) const = 0;
    // A picture of the text in white, to be tinted when drawn; the font is chosen by the text's script.
    // The device caches these by text and style, so asking every frame costs a look-up. Never empty
    // text: callers skip it.
    virtual TextureId textTexture(const std::string& utf8, const TextStyle& style) = 0;

    // The renderer opens and closes every frame; the platform's present() shows it afterwards.
    virtual void beginFrame(ScreenSize screen, Color clear) = 0;
    // Corners in order: bottom-left, bottom-right, top-right, top-left of the picture.
    virtual void drawQuad(TextureId texture, const std::array<Vector2, 4>& corners, Color tint, bool flipX,
                          bool flipY) = 0;
    virtual void fillQuad(const std::array<Vector2, 4>& corners, Color color) = 0;
    virtual void endFrame() = 0;
    // A frame went by undrawn; a capture from now on would show an older frame, so it is refused.
    virtual void skipFrame() {}
    // Writes the last finished frame as a PNG file.
    virtual bool capturePng(const std::string& path) = 0;
};

}  // namespace engine
