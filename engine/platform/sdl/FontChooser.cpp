#include "engine/platform/sdl/FontChooser.hpp"

#include <fontconfig/fontconfig.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "common/text/Utf8.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/LineBreaks.hpp"

namespace engine {

namespace {

struct Wanted {
    const char* family;
    const char* language;
    char32_t sample;  // a character the font must have to be accepted
    // Debian install paths, for a machine whose fontconfig cannot tell: regular, bold, italic, both.
    std::array<const char*, 4> installed;
};

const Wanted& wanted(Script script) {
    static const Wanted latin{"DejaVu Sans", "ru", U'Ж',
                              {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"}};
    static const char* droid = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    static const Wanted cjk{"Droid Sans Fallback", "ja", U'日', {droid, droid, droid, droid}};
    return script == Script::Cjk ? cjk : latin;
}

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::optional<FontFace> askFontconfig(const Wanted& w, bool bold, bool italic) {
    if (!FcInit()) return std::nullopt;
    PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(w.family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(w.language));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch ||
        !FcCharSetHasChar(charset, w.sample))
        return std::nullopt;
    // For a face the file lacks, fontconfig's rules ask to embolden or to slant by a matrix.
    FcBool embolden = FcFalse;
    FcMatrix* slant = nullptr;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    return FontFace{reinterpret_cast<const char*>(file), bold && embolden == FcTrue,
                    italic && FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &slant) == FcResultMatch};
}

FontFace installedFont(const Wanted& w, bool bold, bool italic) {
    const std::string path = w.installed[std::size_t(bold) + 2 * std::size_t(italic)];
    if (!std::filesystem::exists(path)) return {};
    const bool styledFile = path != w.installed[0];
    return {path, bold && !styledFile, italic && !styledFile};
}

}  // namespace

Script scriptOf(char32_t codePoint) { return isCjk(codePoint) ? Script::Cjk : Script::Latin; }

const FontFace& fontFor(Script script, bool bold, bool italic) {
    static std::map<std::tuple<Script, bool, bool>, FontFace> found;
    const auto key = std::tuple{script, bold, italic};
    if (auto it = found.find(key); it != found.end()) return it->second;
    const Wanted& w = wanted(script);
    std::optional<FontFace> asked = askFontconfig(w, bold, italic);
    FontFace face = asked ? std::move(*asked) : installedFont(w, bold, italic);
    if (face.path.empty()) Log::error(std::string("no font found for ") + w.family);
    return found.emplace(key, std::move(face)).first->second;
}

std::vector<FontRun> chooseFonts(std::string_view line, bool bold, bool italic) {
    // Neither font has a glyph for a tab, so SDL_ttf would draw a box: it is drawn as spaces.
    constexpr std::string_view tabAsSpaces = "    ";
    std::vector<FontRun> runs;
    std::optional<Script> current;
    std::string text;
    for (std::size_t at = 0; at < line.size();) {
        const auto [c, length] = zorvik::text::decode(line, at);
        // Spaces stay with the run around them: both fonts have one.
        const bool neutral = c == U' ' || c == U'\t';
        if (!neutral && current && scriptOf(c) != *current)
            runs.push_back({fontFor(*current, bold, italic), std::exchange(text, {})});
        if (!neutral) current = scriptOf(c);
        text += c == U'\t' ? tabAsSpaces : line.substr(at, length);
        at += length;
    }
    if (!text.empty()) runs.push_back({fontFor(current.value_or(Script::Latin), bold, italic), std::move(text)});
    return runs;
}

}  // namespace engine

// fontconfig loses a few bytes inside its configuration parser, once per process. Not ours to
// fix, and LeakSanitizer would otherwise fail every sanitized run that draws a text. Without a
// sanitizer nothing calls this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
