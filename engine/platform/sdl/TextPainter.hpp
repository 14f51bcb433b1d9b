#pragma once
// Paints texts in white on transparent pixels with SDL_ttf: each run of a line in the font its
// script needs (see FontChooser), lines wrapped to the style's width and aligned as it asks.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/platform/sdl/LruCache.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

struct FontFace;

class TextPainter {
public:
    // Null for a text with nothing to show, or when no font can be opened.
    SurfacePtr paint(std::string_view utf8, const TextStyle& style);
    // Width in pixels of one line as paint draws it.
    int measure(std::string_view line, const TextStyle& style);

private:
    // Null for an empty line.
    SurfacePtr paintLine(std::string_view line, const TextStyle& style);
    // Null (logged once) when the file cannot be opened.
    TTF_Font* font(const FontFace& face, int pixelSize);

    // A font file read whole: FreeType reads glyphs in small pieces at many places, which from
    // the file cost two system calls each. Shared by every size of the font; kept while any may
    // be open.
    struct FontFile {
        std::unique_ptr<void, decltype(&SDL_free)> bytes;
        std::size_t size = 0;
    };
    // Null when the file cannot be read.
    const FontFile* fontFile(const std::string& path);

    std::map<std::string, FontFile> files_;
    // Open fonts by file, pixel size and synthetic style; texts come in few sizes at a time.
    LruCache<std::tuple<std::string, int, int>, FontPtr> fonts_{16};
};

}  // namespace engine
