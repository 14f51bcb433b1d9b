// The game's output stays what it was when its frame loop and captures were last made faster: a
// scripted five-minute round with 1,000 extra finds (bench/scripts/five-minute-round.zs) leaves the
// same store, dumps and captured pictures. The pictures' pixels are compared, not their PNG bytes,
// which change with the compression level.
//
// The digests were recorded from the build before that work. A change that is meant to change what
// the round does records them anew: ZORVIK_SAME_OUTPUT_GAME=<a build's zorvik> runs this test on
// that build, and the failures print its digests.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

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

std::string fileDigest(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "missing";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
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

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string gameBinary() {
    const char* other = std::getenv("ZORVIK_SAME_OUTPUT_GAME");
    return other && *other ? other : ZORVIK_GAME_BINARY;
}

TEST(SameOutput, AScriptedRoundLeavesTheSameStoreDumpsAndPictures) {
    testing_support::TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path data = dir / "data";
    fs::create_directory(data);
    const fs::path script = dir / "round.zs";
    {
        std::ofstream out(script);
        out << std::ifstream(ZORVIK_SOURCE_DIR "/bench/scripts/five-minute-round.zs").rdbuf();
        out << "\nscreenshot " << (dir / "end.png").string() << "\ndump settings " << (dir / "settings.json").string()
            << "\ndump scene " << (dir / "scene.json").string() << "\n";
    }
    ASSERT_EQ(run({gameBinary(), "--headless", "--scene", "POZIOM1", "--seed", "5", "--data-dir", data.string(),
                   "--script", script.string()}),
              0);

    struct Expected {
        const char* what;
        std::string actual;
        const char* digest;
    };
    const Expected outputs[] = {
        {"the store", fileDigest(data / "settings.json"), "c9fa33f068833c3d"},
        {"the store's previous copy", fileDigest(data / "settings.json.previous"), "056fd61568f4a5f4"},
        {"the settings dump", fileDigest(dir / "settings.json"), "c9fa33f068833c3d"},
        {"the scene dump", fileDigest(dir / "scene.json"), "3281d2887c4c0267"},
        {"the round-start snapshot's pixels", pixelDigest(data / "ZrzutEkranu2.png"), "9283d84b434905ef"},
        {"the last frame's pixels", pixelDigest(dir / "end.png"), "505d7c40e6b82393"},
    };
    for (const Expected& o : outputs) EXPECT_EQ(o.actual, o.digest) << o.what;
}

}  // namespace
}  // namespace apptest
