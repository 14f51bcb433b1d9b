#pragma once
// The desktop platform: a resizable window drawn with vsync (without it, capped at the display's
// rate), the mouse as touch 0, real touch screens, the keyboard and the first gamepad (its left
// stick in the frame's events). The screen size the game reads is the window's drawable size in
// pixels, so it follows resizes and high-density displays.
#include <memory>
#include <string>

#include "engine/core/Platform.hpp"
#include "engine/input/KeyTouches.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/SimulatedAds.hpp"

namespace engine {

struct WindowOptions {
    std::string title = "Zorvik";
    // A phone held sideways, as the game is played; shrunk to fit the desktop, keeping its shape.
    ScreenSize size{960, 540};
    // Longest frame the game is told about, in seconds: after a stall (a dragged window, a
    // debugger) the game steps on instead of jumping.
    double maxFrameDelta = 0.1;
    DeviceOverrides device;
};

class SdlWindowPlatform final : public Platform {
public:
    // Throws std::runtime_error when no window can be opened.
    // `ads`: how the stand-in ad network and video service behave.
    explicit SdlWindowPlatform(FileSystem& files, WindowOptions options = {}, AdSimulation ads = {});
    ~SdlWindowPlatform() override;

    PlatformEvents poll() override;
    ScreenSize screenSize() const override;
    // Waits first, when nothing else keeps the loop to the display's pace (see FrameCap).
    double frameDelta() override;
    RenderDevice& renderDevice() override;
    AudioDevice& audioDevice() override;
    FileSystem& files() override { return files_; }
    Services& services() override;
    void observeInput(std::function<void(const PlatformEvents&)> observer) override { observer_ = std::move(observer); }
    void present() override;
    // SDL's text input (and the input method, or a phone's on-screen keyboard) runs only while a
    // field has the typing.
    void textInput(const std::optional<TextArea>& field) override;

    // Keys that hold touches, on top of the mouse and real fingers.
    void setKeyTouches(KeyTouches keys);

private:
    struct Parts;
    void toggleFullscreen();
    void paceFrame();

    FileSystem& files_;
    WindowOptions options_;
    std::function<void(const PlatformEvents&)> observer_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
