#pragma once
// An engine on fake devices, for engine tests: fixed frames, scripted pointers, recorded calls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/core/Services.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace enginetest {

class MemoryFiles : public engine::FileSystem {
public:
    const std::string& dataDir() const override { return dir_; }
    std::optional<std::string> read(const std::string& name) override;
    bool writeAtomic(const std::string& name, const std::string& content) override;
    bool exists(const std::string& name) override { return files.count(name) > 0; }
    bool remove(const std::string& name) override { return files.erase(name) > 0; }
    std::optional<std::string> keepAside(const std::string& name) override;
    std::map<std::string, std::string> files;

private:
    std::string dir_ = "memory";
};

class NullRenderDevice : public engine::RenderDevice {
public:
    std::optional<engine::TextureId> loadTexture(const std::string&) override { return engine::TextureId{1}; }
    engine::TextureSize textureSize(engine::TextureId) const override { return {100, 100}; }
    engine::TextureId textTexture(const std::string&, const engine::TextStyle&) override { return engine::TextureId{2}; }
    void beginFrame(engine::ScreenSize, engine::Color) override {}
    void drawQuad(engine::TextureId, const std::array<engine::Vector2, 4>&, engine::Color, bool, bool) override {}
    void fillQuad(const std::array<engine::Vector2, 4>&, engine::Color) override {}
    void endFrame() override {}
    bool capturePng(const std::string&) override { return false; }
};

class NullAudioDevice : public engine::AudioDevice {
public:
    std::optional<engine::ClipId> loadClip(const std::string&, const std::string&) override { return engine::ClipId{1}; }
    engine::VoiceId play(engine::ClipId, float, bool) override { return engine::VoiceId{1}; }
    void pause(engine::VoiceId) override {}
    void resume(engine::VoiceId) override {}
    void stop(engine::VoiceId) override {}
    void setVolume(engine::VoiceId, float) override {}
    bool isPlaying(engine::VoiceId) const override { return false; }
    const std::vector<engine::PlayedSound>& played() const override { return played_; }

private:
    std::vector<engine::PlayedSound> played_;
};

class NullServices : public engine::Services {
public:
    void vibrate(int) override {}
    void openLink(const std::string&) override {}
    std::string systemLanguage() const override { return language; }
    std::string deviceId() const override { return "test-device"; }
    std::string deviceModel() const override { return "test"; }
    std::string deviceKind() const override { return "Desktop"; }
    void keepScreenOn(bool) override {}
    std::string language = "English";
};

// Frames of a fixed length; pointer and app events queued for the next frame; a gamepad's stick
// held as set.
class FakePlatform : public engine::Platform {
public:
    engine::PlatformEvents poll() override {
        engine::PlatformEvents events = std::exchange(next, {});
        events.stick = stick;
        return events;
    }
    engine::ScreenSize screenSize() const override { return screen; }
    double frameDelta() override { return dt; }
    engine::RenderDevice& renderDevice() override { return render; }
    engine::AudioDevice& audioDevice() override { return audio; }
    engine::FileSystem& files() override { return filesOverride ? *filesOverride : fileSystem; }
    engine::Services& services() override { return servicesImpl; }
    void present() override {}

    void down(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Down, id, {x, y}}); }
    void move(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Move, id, {x, y}}); }
    void up(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Up, id, {x, y}}); }

    engine::PlatformEvents next;
    std::optional<engine::Vector2> stick;
    engine::ScreenSize screen{800, 600};
    double dt = 0.1;
    NullRenderDevice render;
    NullAudioDevice audio;
    MemoryFiles fileSystem;
    engine::FileSystem* filesOverride = nullptr;  // a real file system, for tests that need one
    NullServices servicesImpl;
};

// The whole engine on fakes, with one empty scene "Test" loaded, or a scene built by a function.
struct TestWorld {
    explicit TestWorld(engine::SceneBuilder build = [](engine::Scene&) {});
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    engine::Scene& scene() { return engine.scene(); }

    FakePlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources{platform.render, platform.audio, "assets"};
    engine::Engine engine{platform, settings, resources};
};

}  // namespace enginetest
