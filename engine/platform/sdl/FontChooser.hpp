#pragma once
// SDL_ttf draws each text with one font and has no glyph fallback, so a text is cut into runs by
// script and each run gets a font that covers it: DejaVu Sans for Latin, Cyrillic and Greek, a CJK
// font for Japanese. Fonts are found at their Debian install paths, else through fontconfig.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script { Latin, Cjk };

struct FontFace {
    std::string path;
    // The file has no such face: SDL_ttf emboldens or slants the regular one.
    bool syntheticBold = false;
    bool syntheticItalic = false;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct FontRun {
    FontFace face;
    std::string utf8;
};

// The script a code point needs a font for; spaces and unknown code points count as Latin.
Script scriptOf(char32_t codePoint);

// One line of text cut into runs of one font each, tabs turned into spaces; an empty line gives no
// runs.
std::vector<FontRun> chooseFonts(std::string_view line, bool bold, bool italic);

// The font file for a script and style, looked up once and remembered; empty path if none exists.
const FontFace& fontFor(Script script, bool bold, bool italic);

}  // namespace engine
