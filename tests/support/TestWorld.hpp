#pragma once
// An engine on fake devices, for engine tests: fixed frames, scripted pointers, recorded calls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/platform/services/SimulatedAds.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace enginetest {

// Files held in a public map, so a test can plant content beforehand and look at what was written.
// The folder name is only a label; no disk path stands behind it.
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

// Every texture loads, as id 1, and every text is id 2. All measure 100 by 100, so layout that
// depends on texture size gives the same numbers on every machine.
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

// Clips load and play without error, yet a voice never counts as playing, so code that waits for a
// sound to end goes on at once. The list of played sounds stays empty.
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

// No network: every request fails at once, as with the cable pulled.
class OfflineHttp : public engine::Http {
public:
    std::unique_ptr<engine::HttpTransfer> get(const std::string& url) override;
    std::unique_ptr<engine::HttpTransfer> postForm(const std::string& url,
                                                   const std::vector<engine::FormField>& fields) override;
    void poll() override {}
    bool pending() const override { return false; }
};

// No server is reachable: every request fails at once, and nothing is left queued.
class UnreachableFtp : public engine::Ftp {
public:
    // The failure is stored at submission, so the very next poll with this ticket finds it.
    // Tickets count up from 1.
    engine::FtpTicket submit(engine::FtpRequest) override {
        engine::FtpTicket t{next_++};
        results_[t.value] = {engine::FtpStatus::NoConnection, "no server in this test", {}, {}};
        return t;
    }
    // Hands each result over once: a second poll with the same ticket, or one with an unknown
    // ticket, gives nothing.
    std::optional<engine::FtpResult> poll(engine::FtpTicket t) override {
        auto it = results_.find(t.value);
        if (it == results_.end()) return std::nullopt;
        engine::FtpResult r = it->second;
        results_.erase(it);
        return r;
    }
    // The stored failure stays, so an aborted ticket can still be polled.
    void abort(engine::FtpTicket) override {}
    bool busy() const override { return false; }

private:
    std::uint64_t next_ = 1;
    std::map<std::uint64_t, engine::FtpResult> results_;
};

// Records what was asked for; no frame is ever written.
class RecordingCapture : public engine::ScreenCapture {
public:
    engine::CaptureTicket request(std::string fileName) override {
        requested.push_back(std::move(fileName));
        // The ticket is the length of the list after adding, so the first request gets 1 and its
        // name is at index 0.
        return {requested.size()};
    }
    // Every capture has already failed when asked about, whatever the ticket, so callers do not
    // wait.
    std::optional<bool> result(engine::CaptureTicket) override { return false; }
    bool pending() const override { return false; }
    std::vector<std::string> requested;
};

// Answers come from public fields that a test may change between frames, such as the language, the
// device facts or the day.
class NullServices : public engine::Services {
public:
    void vibrate(int) override {}
    void openLink(const std::string&) override {}
    std::string systemLanguage() const override { return language; }
    std::string deviceId() const override { return device; }
    std::string deviceModel() const override { return "test"; }
    std::string deviceKind() const override { return "Desktop"; }
    void keepScreenOn(bool) override {}
    engine::AdNetwork& ads() override { return simulatedAds; }
    engine::RewardedVideo& rewardedVideo() override { return simulatedAds; }
    engine::MoviePlayer& movies() override { return simulatedAds; }
    std::string language = "English";
    std::string device = "test-device";
    // One object serves as ad network, rewarded video and movie player, so all three share its
    // state.
    engine::SimulatedAds simulatedAds{{}, [](const std::string&) {}};
    engine::Http& http() override { return network ? *network : offline; }
    // A real client for tests that talk to a server; offline otherwise.
    engine::Http* network = nullptr;
    OfflineHttp offline;
    engine::DeviceFacts deviceFacts() const override { return facts; }
    engine::Ftp& ftp() override { return ftpService ? *ftpService : unreachable; }
    engine::ScreenCapture& capture() override { return captures; }
    void share(const std::string& path, const std::string&, const std::string&) override { shared.push_back(path); }
    engine::Ftp* ftpService = nullptr;  // a real client, for tests that need one
    engine::DeviceFacts facts{"TestOS 1", 2048, "Test CPU", 1800, 4, "Test GPU", 256, true};
    UnreachableFtp unreachable;
    RecordingCapture captures;
    std::vector<std::string> shared;
    engine::CalendarDay today() const override { return day; }
    engine::CalendarDay day{2024, 6, 15};
    // Noon on the set day, so changing day moves both clocks together. The default 2024-06-15
    // gives tm_year 124, tm_mon 5 and tm_mday 15. The weekday and day of the year are not worked
    // out and stay 0.
    std::tm localTime() const override {
        std::tm noon{};
        noon.tm_year = day.year - 1900, noon.tm_mon = day.month - 1, noon.tm_mday = day.day, noon.tm_hour = 12;
        return noon;
    }
};

// Frames of a fixed length; pointer and app events queued for the next frame; a gamepad's stick
// held as set.
class FakePlatform : public engine::Platform {
public:
    engine::PlatformEvents poll() override {
        // Taking the queue leaves it empty, so each event is delivered in one frame only. The
        // stick is copied afresh every time and stays held until the test changes it.
        engine::PlatformEvents events = std::exchange(next, {});
        events.stick = stick;
        // Goes through fakeServices, so a platform that overrides it has its own ads advanced.
        fakeServices().simulatedAds.tick(dt, events);
        return events;
    }
    engine::ScreenSize screenSize() const override { return screen; }
    double frameDelta() override { return dt; }
    engine::RenderDevice& renderDevice() override { return render; }
    engine::AudioDevice& audioDevice() override { return audio; }
    engine::FileSystem& files() override { return filesOverride ? *filesOverride : fileSystem; }
    engine::Services& services() override { return fakeServices(); }
    // The services the game reaches; a test platform may put recording ones in their place.
    virtual NullServices& fakeServices() { return servicesImpl; }
    void present() override {}

    // Touches wait for the next poll. A down and an up queued together arrive in the same frame,
    // in that order; step a frame between them for a longer press.
    void down(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Down, id, {x, y}}); }
    void move(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Move, id, {x, y}}); }
    void up(int id, float x, float y) { next.pointers.push_back({engine::PointerEvent::Kind::Up, id, {x, y}}); }

    engine::PlatformEvents next;
    std::optional<engine::Vector2> stick;
    engine::ScreenSize screen{800, 600};
    // Seconds per frame, so ten frames make one second.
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
    // With the default frame length, frames(10) passes one second of game time. Zero or less does
    // nothing.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    engine::Scene& scene() { return engine.scene(); }

    // Members are built in the order declared, and each one below uses those above it, so the
    // order must stay. Settings are tied to the in-memory files directly; setting filesOverride
    // later does not move them.
    FakePlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources{platform.render, platform.audio, "assets"};
    engine::Engine engine{platform, settings, resources};
};

}  // namespace enginetest
