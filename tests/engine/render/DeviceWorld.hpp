#pragma once
// The engine on recording render and audio devices: start a scene, step frames, read what was
// drawn and played.
#include "tests/engine/audio/FakeAudioDevice.hpp"
#include "tests/engine/render/FakeRenderDevice.hpp"
#include "tests/support/TestWorld.hpp"

namespace rendertest {

class DevicePlatform : public enginetest::FakePlatform {
public:
    engine::RenderDevice& renderDevice() override { return renderRecorder; }
    engine::AudioDevice& audioDevice() override { return audioRecorder; }
    FakeRenderDevice renderRecorder;
    audiotest::FakeAudioDevice audioRecorder;
};

struct DeviceWorld {
    // Loads the scene "Test" built by `build`; set up the devices before.
    void start(engine::SceneBuilder build);
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // A tap: down in one frame, up in the next.
    void tap(float x, float y);
    engine::Scene& scene() { return engine.scene(); }
    FakeRenderDevice& drawn() { return platform.renderRecorder; }
    audiotest::FakeAudioDevice& sound() { return platform.audioRecorder; }

    DevicePlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources{platform.renderRecorder, platform.audioRecorder, "assets"};
    engine::Engine engine{platform, settings, resources};
};

}  // namespace rendertest
