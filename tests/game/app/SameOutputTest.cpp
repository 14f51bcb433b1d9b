// The game's output stays what it was when its frame loop and captures were last made faster: a
// scripted five-minute round with 1,000 extra finds (bench/scripts/five-minute-round.zs) leaves the
// same store, dumps and captured pictures. The pictures' pixels are compared, not their PNG bytes,
// which change with the compression level.
//
// The digests were recorded from builds of the game without that work: first the one it started
// from, then the game as other changes made meanwhile (new objects, round rules, renamed pictures)
// left it. A change that is meant to change what the round does records them anew:
// ZORVIK_SAME_OUTPUT_GAME=<a build's zorvik> runs this test on that build, and the failures print
// its digests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/support/RunProgram.hpp"

namespace apptest {
namespace {

namespace fs = std::filesystem;

struct Fnv1a {
    std::uint64_t value = 14695981039346656037ull;
    void add(const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(bytes)[i];
            value *= 1099511628211ull;
        }
    }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
        return text;
    }
};

// `clockTimes`: the clock times of the text (the first start stores when it was) read as one.
std::string fileDigest(const fs::path& file, bool clockTimes = false) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "missing";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    if (clockTimes) text = std::regex_replace(text, std::regex("--[0-9]{2}:[0-9]{2}:[0-9]{2}"), "--hh:mm:ss");
    Fnv1a d;
    d.add(text.data(), text.size());
    return d.hex();
}

std::string pixelDigest(const fs::path& png) {
    platform_testing::Picture picture(png.string());
    if (!picture.loaded()) return "missing";
    Fnv1a d;
    const int size[2] = {picture.width(), picture.height()};
    d.add(size, sizeof size);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const platform_testing::Rgba p = picture.at(x, y);
            const unsigned char rgba[4] = {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                           static_cast<unsigned char>(p.b), static_cast<unsigned char>(p.a)};
            d.add(rgba, sizeof rgba);
        }
    return d.hex();
}

std::string gameBinary() {
    const char* other = std::getenv("ZORVIK_SAME_OUTPUT_GAME");
    return other && *other ? other : ZORVIK_GAME_BINARY;
}

struct Expected {
    const char* what;
    std::string actual;
    const char* digest;
};

// Runs `commands` headless in a fresh data folder of `folder`, then captures the last frame and
// dumps the store and the scene beside it.
void play(const testing_support::TempFolder& folder, const std::string& commands, std::vector<std::string> options) {
    const fs::path dir = folder.path();
    fs::create_directory(dir / "data");
    const fs::path script = dir / "run.zs";
    std::ofstream(script) << commands << "\nscreenshot " << (dir / "end.png").string() << "\ndump settings "
                          << (dir / "settings.json").string() << "\ndump scene " << (dir / "scene.json").string()
                          << "\n";
    std::vector<std::string> args{gameBinary(), "--headless", "--data-dir", (dir / "data").string(), "--script",
                                  script.string()};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(testing_support::runProgram(args), 0);
}

std::string fileText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(SameOutput, AScriptedRoundLeavesTheSameStoreDumpsAndPictures) {
    testing_support::TempFolder folder;
    play(folder, fileText(ZORVIK_SOURCE_DIR "/bench/scripts/five-minute-round.zs"),
         {"--scene", "POZIOM1", "--seed", "5"});
    const fs::path dir = folder.path(), data = dir / "data";
    const Expected outputs[] = {
        {"the store", fileDigest(data / "settings.json"), "dcce950715a51e40"},
        {"the store's previous copy", fileDigest(data / "settings.json.previous"), "25a1d52139cb4e5b"},
        {"the settings dump", fileDigest(dir / "settings.json"), "dcce950715a51e40"},
        {"the scene dump", fileDigest(dir / "scene.json"), "33a9ee113cf78a33"},
        {"the round-start snapshot's pixels", pixelDigest(data / "ZrzutEkranu2.png"), "92e4f99e5d9e2af7"},
        {"the last frame's pixels", pixelDigest(dir / "end.png"), "dccbe9eada7836d1"},
    };
    for (const Expected& o : outputs) EXPECT_EQ(o.actual, o.digest) << o.what;
}

// The menu's first frame at its first start, in a Latin and a Japanese text. The first start
// stores its clock time, which is left out.
TEST(SameOutput, TheMenusFirstFrameIsTheSame) {
    const struct {
        const char* language;
        const char* commands;
        const char* settings;
        const char* scene;
        const char* pixels;
    } cases[] = {
        {"Polish", "frames 1", "4bef4c837ff75e9e", "57292abd1e6d4215", "407b185e29f9bc64"},
        {"Japanese", "set int WybranyJezyk 6\nframes 1", "ef2d69a252737ce8", "4dcf997ce09c8a0c", "cae57494185c5c56"},
    };
    for (const auto& c : cases) {
        testing_support::TempFolder folder;
        play(folder, c.commands,
             {"--scene", "Menu Startowe", "--seed", "1", "--date", "2027-01-03", "--system-language", "Polish"});
        const fs::path dir = folder.path();
        EXPECT_EQ(fileDigest(dir / "settings.json", true), c.settings) << c.language << ": the settings dump";
        EXPECT_EQ(fileDigest(dir / "scene.json"), c.scene) << c.language << ": the scene dump";
        EXPECT_EQ(pixelDigest(dir / "end.png"), c.pixels) << c.language << ": the frame's pixels";
    }
}

}  // namespace
}  // namespace apptest
