// Each language column drawn by the headless platform, with the window's drawing code: rows 18
// and 40 on a screen canvas, and under them every character of the two alone, beside the box each
// font draws for a code point it lacks. The texts must leave ink in their rectangles and stay
// inside them; no character may come out as a box. The pictures stay in the build tree, to be
// looked at.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/text/Utf8.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/sdl/FontChooser.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

namespace zorvik {
namespace {

using platform_testing::Picture;
using platform_testing::Rgba;

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kFontSize = 28;  // pixels: the canvas is the screen
constexpr Rgba kBackground{0, 0, 0, 255};
// A short row, and the long request for device information, translated in every column.
constexpr int kShortRow = 18, kLongRow = 40;

// Rectangles in pixels from the top of the screen, as the picture is read.
struct Rect {
    int left, top, width, height;
};
constexpr Rect kShortText{20, 20, 680, 120};
constexpr Rect kLongText{20, 160, 680, 600};
// Characters one by one, in cells wide enough for a CJK glyph; the two boxes come first.
constexpr int kCell = 40, kGridLeft = 20, kGridTop = 800, kGridColumns = 17, kGridRows = 12;
// Code points no font draws: private use (a Latin run, DejaVu's box) and an unassigned kana
// slot (a CJK run, the fallback font's box).
const std::string kLatinBox = "\uE000", kCjkBox = "\u3040";

const char* const kColumnNames[kLanguageColumns] = {"polish",  "english", "german",   "russian",
                                                    "czech",   "turkish", "japanese", "april-fool"};

std::vector<std::string> codePoints(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = zorvik::text::decode(text, at).length;
        out.emplace_back(text.substr(at, length));
        at += length;
    }
    return out;
}

bool isBlank(const std::string& c) { return c == " " || c == "\t" || c == "\n"; }

int visibleCount(std::string_view text) {
    int n = 0;
    for (const std::string& c : codePoints(text)) n += isBlank(c) ? 0 : 1;
    return n;
}

// The characters the player sees, each once, in the order they first appear.
std::vector<std::string> distinctCharacters(std::string_view a, std::string_view b) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (std::string_view text : {a, b})
        for (const std::string& c : codePoints(text))
            if (!isBlank(c) && seen.insert(c).second) out.push_back(c);
    return out;
}

Rect cell(std::size_t index) {
    return {kGridLeft + int(index % kGridColumns) * kCell, kGridTop + int(index / kGridColumns) * kCell, kCell, kCell};
}

void addText(engine::Scene& scene, engine::GameObject& canvas, const std::string& text, Rect at) {
    engine::GameObject& object = scene.createObject("Text", &canvas);
    // Widgets are centred on their object, in pixels from the bottom-left corner.
    object.transform().setPosition(
        {at.left + at.width / 2.0f, kHeight - (at.top + at.height / 2.0f), 0});
    auto& ui = object.addComponent<engine::UiText>();
    ui.text = text;
    ui.width = float(at.width);
    ui.height = float(at.height);
    ui.fontSize = kFontSize;
    ui.color = {1, 1, 1, 1};
}

int inkIn(const Picture& shot, Rect r) {
    return shot.countOther(kBackground, r.left, r.top, r.left + r.width, r.top + r.height);
}

bool samePixels(const Picture& shot, Rect a, Rect b) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (shot.at(a.left + x, a.top + y) != shot.at(b.left + x, b.top + y)) return false;
    return true;
}

std::string hex(const std::string& c) {
    char out[16];
    std::snprintf(out, sizeof out, "U+%04X", unsigned(zorvik::text::decode(c, 0).value));
    return out;
}

// The box references are worth comparing with only if the fonts really lack them.
bool chosenFontLacks(const std::string& c) {
    const std::vector<engine::FontRun> runs = engine::chooseFonts(c, false, false);
    engine::FontPtr font(TTF_OpenFont(runs.at(0).face.path.c_str(), 16));
    return font && !TTF_GlyphIsProvided32(font.get(), zorvik::text::decode(c, 0).value);
}

class LanguageScreenshot : public ::testing::TestWithParam<int> {
protected:
    // Draws the scene once and reads the frame back from its PNG.
    Picture shoot(const std::string& shortText, const std::string& longText, const std::vector<std::string>& chars) {
        engine.registerScene("Fonts", [&](engine::Scene& scene) {
            engine::GameObject& canvas = scene.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            addText(scene, canvas, shortText, kShortText);
            addText(scene, canvas, longText, kLongText);
            addText(scene, canvas, kLatinBox, cell(0));
            addText(scene, canvas, kCjkBox, cell(1));
            for (std::size_t i = 0; i < chars.size(); ++i) addText(scene, canvas, chars[i], cell(i + 2));
        });
        EXPECT_TRUE(engine.startWith("Fonts"));
        engine.step();
        const std::filesystem::path folder = std::filesystem::path(ZORVIK_SCREENSHOT_DIR) / "fonts";
        std::filesystem::create_directories(folder);
        const std::string png = (folder / (std::string(kColumnNames[GetParam()]) + ".png")).string();
        EXPECT_TRUE(platform.renderDevice().capturePng(png));
        return Picture(png);
    }

    platform_testing::MemoryFileSystem files;
    engine::HeadlessPlatform platform{files, {{kWidth, kHeight}, 1.0 / 60, {}}};
    engine::StoredSettings settings{files, "settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), "assets"};
    engine::Engine engine{platform, settings, resources};
};

TEST_P(LanguageScreenshot, RowsAreDrawnInTheirRectanglesWithAGlyphForEveryCharacter) {
    const int column = GetParam();
    const std::string shortText(languageTable()[column][kShortRow]);
    const std::string longText(languageTable()[column][kLongRow]);
    const std::vector<std::string> chars = distinctCharacters(shortText, longText);
    ASSERT_LE(chars.size() + 2, std::size_t(kGridColumns * kGridRows)) << "the grid is too small";
    ASSERT_TRUE(chosenFontLacks(kLatinBox));
    ASSERT_TRUE(chosenFontLacks(kCjkBox));

    const Picture shot = shoot(shortText, longText, chars);
    ASSERT_TRUE(shot.loaded());

    // A glyph at this size leaves far more than this many inked pixels, even a full stop.
    constexpr int kInkPerCharacter = 10;
    EXPECT_GE(inkIn(shot, kShortText), kInkPerCharacter * visibleCount(shortText)) << "row 18";
    EXPECT_GE(inkIn(shot, kLongText), kInkPerCharacter * visibleCount(longText)) << "row 40";
    // Wrapped lines stay in their rectangles: the gaps around them are empty.
    EXPECT_EQ(inkIn(shot, {0, 0, kWidth, kShortText.top}), 0);
    EXPECT_EQ(inkIn(shot, {0, kShortText.top + kShortText.height, kWidth, kLongText.top - kShortText.top - kShortText.height}), 0);
    EXPECT_EQ(inkIn(shot, {0, kLongText.top + kLongText.height, kWidth, kGridTop - kLongText.top - kLongText.height}), 0);

    ASSERT_GT(inkIn(shot, cell(0)), 0) << "the box of a Latin run";
    ASSERT_GT(inkIn(shot, cell(1)), 0) << "the box of a CJK run";
    std::string boxes, blanks;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Rect at = cell(i + 2);
        if (inkIn(shot, at) == 0) blanks += " " + chars[i] + " " + hex(chars[i]);
        if (samePixels(shot, at, cell(0)) || samePixels(shot, at, cell(1))) boxes += " " + chars[i] + " " + hex(chars[i]);
    }
    EXPECT_EQ(boxes, "") << "characters drawn as boxes";
    EXPECT_EQ(blanks, "") << "characters that drew nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryColumn, LanguageScreenshot, ::testing::Range(0, kLanguageColumns),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = kColumnNames[info.param];
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace zorvik
