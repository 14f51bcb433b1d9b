/*
 * Paints a text into one surface of white pixels whose alpha carries the letter shapes, leaving
 * the colour to whoever draws it. paint breaks the text into lines, paints each and stacks them; a
 * line is split into runs by font, and measuring uses the same runs and fonts as painting, so
 * wrapping agrees with what is drawn. Opened fonts are shared through a cache.
 */
#include "engine/platform/sdl/TextPainter.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/FontChooser.hpp"
#include "engine/render/LineBreaks.hpp"

namespace engine {

namespace {

constexpr SDL_Color white{255, 255, 255, 255};

SurfacePtr blankSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Copies the pixels as they are, alpha included, into a transparent surface.
void copyInto(SDL_Surface& from, SDL_Surface& to, int x, int y) {
    // Blending would mix white at alpha 128 with the transparent black below into grey, and
    // letters would get dark edges.
    SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, from.w, from.h};
    SDL_BlitSurface(&from, nullptr, &to, &at);
}

// In a width of 100, a line of 40 starts at 30 when centred and at 60 when set right.
int alignedX(TextAlign align, int width, int lineWidth) {
    switch (align) {
        case TextAlign::Center: return (width - lineWidth) / 2;
        case TextAlign::Right: return width - lineWidth;
        case TextAlign::Left: break;
    }
    return 0;
}

}  // namespace

SurfacePtr TextPainter::paint(std::string_view utf8, const TextStyle& style) {
    const auto measureLine = [&](std::string_view line) { return measure(line, style); };
    std::vector<SurfacePtr> lines;
    for (const std::string& line : layoutLines(utf8, style.wrapWidth, measureLine))
        lines.push_back(paintLine(line, style));
    // May be null, when the only line is empty or could not be painted.
    if (lines.size() == 1) return std::move(lines.front());

    TTF_Font* latin = font(fontFor(Script::Latin, style.bold, style.italic), style.pixelSize);
    const int skip = latin ? TTF_FontLineSkip(latin) : 0;
    // A line without pixels still takes the Latin line skip, and a taller one takes its own
    // height: with a skip of 20, heights of 18, none and 26 add up to 66.
    const auto advance = [skip](const SurfacePtr& line) { return std::max(skip, line ? line->h : 0); };
    int width = 0, height = 0;
    for (const SurfacePtr& line : lines) {
        width = std::max(width, line ? line->w : 0);
        height += advance(line);
    }
    if (width == 0) return nullptr;
    SurfacePtr out = blankSurface(width, height);
    if (!out) return nullptr;
    int y = 0;
    for (const SurfacePtr& line : lines) {
        if (line) copyInto(*line, *out, alignedX(style.align, width, line->w), y);
        y += advance(line);
    }
    return out;
}

// A run whose font cannot be opened counts as zero wide.
int TextPainter::measure(std::string_view line, const TextStyle& style) {
    int width = 0;
    for (const FontRun& run : chooseFonts(line, style.bold, style.italic)) {
        int runWidth = 0;
        if (TTF_Font* f = font(run.face, style.pixelSize)) TTF_SizeUTF8(f, run.utf8.c_str(), &runWidth, nullptr);
        width += runWidth;
    }
    return width;
}

SurfacePtr TextPainter::paintLine(std::string_view line, const TextStyle& style) {
    struct Part {
        SurfacePtr pixels;
        int ascent;
    };
    std::vector<Part> parts;
    int width = 0, ascent = 0, below = 0;
    for (const FontRun& run : chooseFonts(line, style.bold, style.italic)) {
        TTF_Font* f = font(run.face, style.pixelSize);
        // One failing run drops the whole line rather than showing it with a gap.
        if (!f) return nullptr;
        SurfacePtr pixels(TTF_RenderUTF8_Blended(f, run.utf8.c_str(), white));
        if (!pixels) {
            Log::error(std::string("cannot draw text \"") + run.utf8 + "\": " + TTF_GetError());
            return nullptr;
        }
        const int fontAscent = TTF_FontAscent(f);
        width += pixels->w;
        ascent = std::max(ascent, fontAscent);
        // Ascent and depth are tracked apart: surfaces 20 and 22 high with ascents 15 and 18 need
        // 18 + 5 = 23 rows, and the first is placed 3 rows down.
        below = std::max(below, pixels->h - fontAscent);
        parts.push_back({std::move(pixels), fontAscent});
    }
    if (parts.size() <= 1) return parts.empty() ? nullptr : std::move(parts.front().pixels);

    // Runs of different fonts share one baseline.
    SurfacePtr out = blankSurface(width, ascent + below);
    if (!out) return nullptr;
    int x = 0;
    for (Part& part : parts) {
        copyInto(*part.pixels, *out, x, ascent - part.ascent);
        x += part.pixels->w;
    }
    return out;
}

TTF_Font* TextPainter::font(const FontFace& face, int pixelSize) {
    const int style = (face.syntheticBold ? TTF_STYLE_BOLD : 0) | (face.syntheticItalic ? TTF_STYLE_ITALIC : 0);
    // The style is part of the key because it is set on the opened font itself; sharing one
    // between styles would change both.
    auto key = std::tuple{face.path, std::max(1, pixelSize), style};
    if (FontPtr* open = fonts_.find(key)) return open->get();
    FontPtr opened(face.path.empty() ? nullptr : TTF_OpenFont(face.path.c_str(), std::get<1>(key)));
    if (opened)
        TTF_SetFontStyle(opened.get(), style);
    else
        Log::error("cannot open font \"" + face.path + "\": " + TTF_GetError());
    // Taken before the move, as the cache then owns the font. The pointer is for use at once, not
    // for keeping, since the entry may be dropped later.
    TTF_Font* result = opened.get();
    // A failed open is stored as null too, so a missing font is not opened and logged again for
    // each text.
    fonts_.insert(std::move(key), std::move(opened));
    return result;
}

}  // namespace engine
