#pragma once
// The platform of tests and scripted runs: no window, a fixed frame time, input queued by the
// driver, and frames drawn in software by the same drawing code as the window, for screenshots.
#include <memory>
#include <set>
#include <string>

#include "engine/core/Platform.hpp"
#include "engine/input/KeyTouches.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/SimulatedAds.hpp"

namespace engine {

class HeadlessAudioDevice;
class HeadlessServices;

struct HeadlessOptions {
    // Pixels of the off-screen frame (--screen WxH).
    ScreenSize screen{1280, 720};
    // Seconds every frame lasts (--dt); usually 1/60.
    double frameDelta = 1.0 / 60;
    DeviceOverrides device;
};

class HeadlessPlatform final : public Platform {
public:
    // Throws std::runtime_error when the drawing libraries cannot start.
    // `ads`: how the stand-in ad network and video service behave.
    explicit HeadlessPlatform(FileSystem& files, HeadlessOptions options = {}, AdSimulation ads = {});
    ~HeadlessPlatform() override;

    // What was queued since the previous poll, pointers in the order queued.
    PlatformEvents poll() override;
    ScreenSize screenSize() const override { return options_.screen; }
    double frameDelta() override { return options_.frameDelta; }
    RenderDevice& renderDevice() override;
    AudioDevice& audioDevice() override;
    FileSystem& files() override { return files_; }
    Services& services() override;
    // Finishes the frame in the off-screen picture, where capture finds it: the game's own
    // captures without the ad overlay, `capturePng` afterwards with it.
    void present() override;

    // Scripted input for the next frame; positions are pixels from the bottom-left corner.
    void pointerDown(int id, float x, float y);
    void pointerMove(int id, float x, float y);
    void pointerUp(int id, float x, float y);
    void backKey() { queued_.backKey = true; }
    // Keys standing in for fingers, as a window's keyboard and gamepad give them (KeyTouches):
    // held from this call until released.
    void setKeyTouches(KeyTouches keys) { keys_ = std::move(keys); }
    void holdKey(std::string name) { heldKeys_.insert(std::move(name)); }
    void releaseKey(const std::string& name) { heldKeys_.erase(name); }
    void navigate(NavigationKey key) { queued_.navigation.push_back(key); }
    // Typing for the focused input field.
    void typeText(std::string utf8) { queued_.text.push_back({TextEvent::Kind::Typed, std::move(utf8)}); }
    void backspaceKey() { queued_.text.push_back({TextEvent::Kind::Backspace, {}}); }
    void enterKey() { queued_.text.push_back({TextEvent::Kind::Enter, {}}); }
    void pause() { queued_.pause = true; }
    void resume() { queued_.resume = true; }
    void quit() { queued_.quit = true; }
    // The screen takes a new size from the next frame on, as a resized window or a turned phone.
    void resize(ScreenSize screen) { options_.screen = screen; }

    // What the game played and asked of the device, for checks.
    HeadlessAudioDevice& headlessAudio();
    HeadlessServices& headlessServices();

private:
    struct Parts;

    FileSystem& files_;
    HeadlessOptions options_;
    PlatformEvents queued_;
    KeyTouches keys_{{}};
    std::set<std::string> heldKeys_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
