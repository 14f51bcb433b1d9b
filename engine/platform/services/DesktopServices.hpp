#pragma once
// Device services of a desktop with a window: gamepad rumble, the desktop's browser, the locale.
#include "engine/core/Services.hpp"
#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/FrameCapture.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"

namespace engine {

class FileSystem;
class Gamepad;

class DesktopServices final : public Services {
public:
    DesktopServices(FileSystem& files, Gamepad& gamepad, DeviceOverrides overrides);

    // Rumbles the gamepad; without one the call is only logged.
    void vibrate(int milliseconds) override;
    void openLink(const std::string& url) override;
    std::string systemLanguage() const override { return chosenLanguage(overrides_); }
    std::string deviceId() const override { return deviceId_; }
    std::string deviceModel() const override { return machineDescription(); }
    std::string deviceKind() const override { return "Desktop"; }
    void keepScreenOn(bool on) override;
    DeviceFacts deviceFacts() const override;
    Ftp& ftp() override { return ftp_; }
    ScreenCapture& capture() override { return capture_; }
    FrameCapture& frameCapture() { return capture_; }
    void share(const std::string& path, const std::string& mimeType, const std::string& text) override;

private:
    CurlFtp ftp_;
    FrameCapture capture_;
    Gamepad& gamepad_;
    DeviceOverrides overrides_;
    std::string deviceId_;
};

}  // namespace engine
