#pragma once
// The game's scenes on the engine's fake devices, for frame-stepped round tests: the store is
// written before a scene loads, and the device records what the game asked of it.
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/shared/RoundMode.hpp"
#include "tests/support/TestWorld.hpp"

namespace roundtest {

class RecordingServices : public enginetest::NullServices {
public:
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void openLink(const std::string& url) override { links.push_back(url); }
    std::vector<int> vibrations;
    std::vector<std::string> links;
};

// Silent: any sound "loads" and nothing is kept. Generated: the built sound files on the headless
// device, which records every sound started, with the game time.
enum class Sounds { Silent, Generated };

class RoundPlatform : public enginetest::FakePlatform {
public:
    explicit RoundPlatform(Sounds s) : sounds(s) {}
    enginetest::NullServices& fakeServices() override { return recorded; }
    engine::AudioDevice& audioDevice() override {
        return sounds == Sounds::Generated ? static_cast<engine::AudioDevice&>(headlessAudio) : audio;
    }
    Sounds sounds;
    RecordingServices recorded;
    engine::HeadlessAudioDevice headlessAudio;
};

struct RoundWorld {
    explicit RoundWorld(Sounds sounds = Sounds::Silent);
    // Loads a scene by name (the round by default) before the first frame.
    void load(const std::string& scene = "POZIOM1");
    // Starts from what another world saved to disk, as a later run of the game would.
    void useStoreOf(RoundWorld& earlier);
    void frames(int n);
    // Frames until `done` holds, at most `limit`; false when it never did.
    template <class F>
    bool framesUntil(F done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.step();
        }
        return done();
    }

    engine::Scene& scene() { return engine.scene(); }
    engine::GameObject& object(const std::string& name);
    engine::GameObject& shovel() { return object("Lopata"); }
    zorvik::Wykopywanie& round() { return *shovel().getComponent<zorvik::Wykopywanie>(); }
    float mode() { return zorvik::mode::of(shovel()); }
    void setMode(float m) { zorvik::mode::set(shovel(), m); }
    std::string text(const std::string& name);

    // A touch that begins in one frame and ends in the next, at a pixel.
    void tap(engine::Vector2 pixel);
    // The pixel where a world point is seen.
    engine::Vector2 screenPoint(engine::Vector3 world);

    // Puts the buried find of that number under the head, once it has taken its random place.
    engine::GameObject& buryUnderHead(int number);
    // Detects find `number`, switches to the shovel and brings it over the find: a dig starts.
    void digFind(int number);
    // Puts the shovel, as held in hand, with its blade over a point.
    void bringShovelOver(engine::Vector3 at);
    // Taps until the find on show is dismissed and the dig has ended.
    void finishDig();

    // Real input, as a player gives it.
    // Walks the detector (it is a moving body) so that its head stands over a point.
    void walkHeadOver(engine::Vector3 at);
    // Taps a control of the screen overlay by its name.
    void tapControl(const std::string& name);
    // The finger's pixel at which the shovel in hand has its blade over a point: the shovel
    // stands at the finger + (width / 30, height / 8) pixels, its blade 0.64 up the view.
    engine::Vector2 fingerForShovelOver(engine::Vector3 at);

    RoundPlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources;
    engine::Engine engine{platform, settings, resources};
};

}  // namespace roundtest
