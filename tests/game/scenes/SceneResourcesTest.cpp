/*
 * Runs the round scene once for each detector on devices that refuse a picture or sound whose file
 * is not on disk. The platform hands those devices to the resource store, which the engine draws
 * on while the scenes are stepped. What the store then reports as missing, and the clip names it
 * lists, are copied out for the test to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

// Devices that find a picture or a sound only when its generated file is there.
class FileRender : public enginetest::NullRenderDevice {
public:
    // An empty result is how an absent file shows up; a path that exists goes on to the null
    // device for its id.
    std::optional<engine::TextureId> loadTexture(const std::string& path) override {
        if (!std::filesystem::exists(path)) return std::nullopt;
        return NullRenderDevice::loadTexture(path);
    }
};

class FileAudio : public enginetest::NullAudioDevice {
public:
    std::optional<engine::ClipId> loadClip(const std::string& path, const std::string& name) override {
        if (!std::filesystem::exists(path)) return std::nullopt;
        return NullAudioDevice::loadClip(path, name);
    }
};

class FilePlatform : public enginetest::FakePlatform {
public:
    engine::RenderDevice& renderDevice() override { return files; }
    engine::AudioDevice& audioDevice() override { return sounds; }
    FileRender files;
    FileAudio sounds;
};

struct Used {
    std::vector<std::string> missingSprites, missingClips, clips;
};

// Plays through every screen of the round and the game-over scene with one detector.
Used resourcesFor(int detector) {
    // Each object here is built from earlier ones and destroyed in reverse order, so the platform
    // outlives the store and engine that refer to it.
    FilePlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources{platform.files, platform.sounds, ZORVIK_ASSET_DIR};
    engine::Engine engine{platform, settings, resources};
    settings.setInt(kWybranyWykrywacz, detector);
    settings.setString(kDzwiekWykrywacza, "ON");
    settings.setString(kMinimapka, "ON");
    settings.setInt(kCzasTrwania, 1);
    registerScenes(engine);
    engine.startWith("POZIOM1");
    engine.step();
    auto* round = engine.scene().find("Lopata")->getComponent<Wykopywanie>();
    // The two lists are filled in step, so the count at an index belongs to the tag at that index.
    for (const FindKind& k : findKinds()) {
        round->Ekwipunek.push_back(k.tag());
        round->IlosciPrzedmiotowWEkwipunku.push_back(1);
    }
    round->LicznikCzasu = 0.05f;
    for (int i = 0; i < 100; ++i) engine.step();
    round->ZakonczKoniecGry();
    engine.step();
    engine.step();
    using K = engine::ResourceKind;
    // The result owns its lists, as the store is gone once this returns.
    return {resources.missing(K::Sprite), resources.missing(K::Clip), resources.names(K::Clip)};
}

TEST(SceneResources, EveryPictureAndSoundTheRoundUsesIsGenerated) {
    // One picture stands for the whole set: without it the test is skipped, with it any other
    // absent file is a failure.
    if (!std::filesystem::exists(std::string(ZORVIK_ASSET_DIR) + "/sprites/Przedmiot1.png"))
        GTEST_SKIP() << "the art has not been generated";
    for (int detector = 0; detector < kDetectors; ++detector) {
        Used used = resourcesFor(detector);
        EXPECT_EQ(used.missingSprites, std::vector<std::string>{}) << detector;
        EXPECT_EQ(used.missingClips, std::vector<std::string>{}) << detector;
        // A beep never requested would not be listed as missing either, so each metal's clip is
        // looked for by name.
        for (Metal m : {Metal::Iron, Metal::Copper, Metal::Silver, Metal::Gold, Metal::Lead})
            EXPECT_NE(std::find(used.clips.begin(), used.clips.end(), beepClip(detector, m)), used.clips.end())
                << beepClip(detector, m);
    }
}

}  // namespace
}  // namespace zorvik
