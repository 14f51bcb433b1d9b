// SDL_ttf draws a box for a code point its font lacks, so every cell of every language column is
// checked against the font the platform picks for each run of it, in each style.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "common/text/Utf8.hpp"
#include "engine/platform/sdl/FontChooser.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/platform/sdl/SdlLibraries.hpp"
#include "engine/render/LineBreaks.hpp"
#include "game/languages/LanguageTable.hpp"

namespace zorvik {
namespace {

struct Style {
    bool bold, italic;
};
constexpr Style kStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

class FontCoverage : public ::testing::Test {
protected:
    // What of the text its chosen fonts cannot draw, each code point once: "U+0009 (DejaVuSans.ttf)".
    std::set<std::string> undrawable(std::string_view text, Style style) {
        std::set<std::string> missing;
        // Lines as the painter cuts them; the line breaks themselves are never drawn.
        for (const std::string& line : engine::layoutLines(text, 0, {}))
            for (const engine::FontRun& run : engine::chooseFonts(line, style.bold, style.italic))
                for (std::size_t at = 0; at < run.utf8.size();) {
                    const auto [c, length] = zorvik::text::decode(run.utf8, at);
                    if (!provides(run.face.path, c)) missing.insert(describe(c, run.face.path));
                    at += length;
                }
        return missing;
    }

private:
    bool provides(const std::string& path, char32_t c) {
        auto [it, opened] = fonts_.try_emplace(path);
        if (opened) it->second.reset(TTF_OpenFont(path.c_str(), 16));
        return it->second && TTF_GlyphIsProvided32(it->second.get(), c) != 0;
    }

    static std::string describe(char32_t c, const std::string& path) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", unsigned(c));
        return std::string(hex) + " (" + std::filesystem::path(path).filename().string() + ")";
    }

    engine::SdlLibraries libraries_;
    std::map<std::string, engine::FontPtr> fonts_;
};

TEST_F(FontCoverage, EveryCellOfEveryColumnHasAGlyphForEachCodePointInItsChosenFont) {
    std::string failures;
    for (int column = 0; column < kLanguageColumns; ++column)
        for (int row = 0; row < kLanguageRows; ++row)
            for (Style style : kStyles) {
                const std::set<std::string> missing = undrawable(languageTable()[column][row], style);
                if (missing.empty()) continue;
                failures += "column " + std::to_string(column) + " row " + std::to_string(row) +
                            (style.bold ? " bold" : "") + (style.italic ? " italic" : "") + ":";
                for (const std::string& m : missing) failures += " " + m;
                failures += "\n";
            }
    EXPECT_EQ(failures, "");
}

TEST_F(FontCoverage, ACodePointNoFontHasIsReported) {
    // Private use goes with Latin; U+3040 is an unassigned kana slot.
    EXPECT_EQ(undrawable("ab\uE000", {false, false}), std::set<std::string>{"U+E000 (DejaVuSans.ttf)"});
    EXPECT_EQ(undrawable("日本\u3040", {false, false}), std::set<std::string>{"U+3040 (DroidSansFallbackFull.ttf)"});
    EXPECT_EQ(undrawable("ab 日本\nЖ", {true, false}), std::set<std::string>{});
}

}  // namespace
}  // namespace zorvik
