// SDL_ttf has no glyph fallback: each run of a text gets the font that covers its script.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/sdl/FontChooser.hpp"

using namespace engine;

namespace {

struct ExpectedRun {
    std::string file, text;
    bool syntheticBold = false, syntheticItalic = false;
    // Compares the synthetic flags too, so a row that leaves them out also expects both to be
    // false.
    friend bool operator==(const ExpectedRun&, const ExpectedRun&) = default;
};

// Lets gtest print a mismatch as readable runs.
std::ostream& operator<<(std::ostream& out, const ExpectedRun& r) {
    return out << r.file << " \"" << r.text << "\"" << (r.syntheticBold ? " +bold" : "")
               << (r.syntheticItalic ? " +italic" : "");
}

// Keeps just the file name of each font, so the expectations do not depend on the folder the fonts
// are installed in.
std::vector<ExpectedRun> runs(const std::string& text, bool bold, bool italic) {
    std::vector<ExpectedRun> out;
    for (const FontRun& r : chooseFonts(text, bold, italic))
        out.push_back({std::filesystem::path(r.face.path).filename().string(), r.utf8, r.face.syntheticBold,
                       r.face.syntheticItalic});
    return out;
}

const std::string dejavu = "DejaVuSans.ttf", droid = "DroidSansFallbackFull.ttf";

// A space or tab stays with the run before it, as in "バージョン ", while Latin digits and punctuation
// switch fonts even between Japanese characters. Each tab becomes four spaces: two tabs in
// "gry\t\t-Parametry" give eight. DejaVu has separate files for bold and oblique; the Droid font
// is expected to have the styles synthesised instead.
TEST(FontChooser, EachRunGetsTheFontOfItsScript) {
    const struct {
        std::string text;
        bool bold, italic;
        std::vector<ExpectedRun> expected;
    } cases[] = {
        {"Zażółć gęślą", false, false, {{dejavu, "Zażółć gęślą"}}},
        {"Привет", false, false, {{dejavu, "Привет"}}},
        {"日本語", false, false, {{droid, "日本語"}}},
        {"Zorvik - バージョン ", false, false, {{dejavu, "Zorvik - "}, {droid, "バージョン "}}},
        {"8000のお金", false, false, {{dejavu, "8000"}, {droid, "のお金"}}},
        {"スコア: 120", false, false, {{droid, "スコア"}, {dejavu, ": 120"}}},
        {"（お礼に8000）", false, false, {{droid, "（お礼に"}, {dejavu, "8000"}, {droid, "）"}}},
        {"gry\t\t-Parametry", false, false, {{dejavu, "gry        -Parametry"}}},
        {"ショット\t-アプリ", false, false, {{droid, "ショット    "}, {dejavu, "-"}, {droid, "アプリ"}}},
        {"Wynik", true, false, {{"DejaVuSans-Bold.ttf", "Wynik"}}},
        {"Счёт", false, true, {{"DejaVuSans-Oblique.ttf", "Счёт"}}},
        {"Zorvik", true, true, {{"DejaVuSans-BoldOblique.ttf", "Zorvik"}}},
        {"設定", true, true, {{droid, "設定", true, true}}},
        {"", false, false, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(runs(c.text, c.bold, c.italic), c.expected) << c.text;
}

TEST(FontChooser, MalformedBytesStayInTheLatinRun) {
    // The literal is split because "\xffb" would be read as one longer hex escape.
    EXPECT_EQ(runs("a\xff" "b", false, false), (std::vector<ExpectedRun>{{dejavu, "a\xff" "b"}}));
}

TEST(FontChooser, ScriptsByCodePoint) {
    EXPECT_EQ(scriptOf(U'A'), Script::Latin);
    // Cyrillic counts as Latin here, in line with the "Привет" row above, which gets the same font
    // as Polish text.
    EXPECT_EQ(scriptOf(U'Ж'), Script::Latin);
    EXPECT_EQ(scriptOf(U'あ'), Script::Cjk);
    EXPECT_EQ(scriptOf(U'ア'), Script::Cjk);
    EXPECT_EQ(scriptOf(U'語'), Script::Cjk);
    // This is the full-width colon; the ASCII one in "スコア: 120" goes to the Latin font.
    EXPECT_EQ(scriptOf(U'：'), Script::Cjk);
}

}  // namespace
