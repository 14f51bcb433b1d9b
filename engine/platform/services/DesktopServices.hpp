#pragma once
// Device services of a desktop with a window: gamepad rumble, the desktop's browser, the locale,
// HTTP through libcurl.
#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/FrameCapture.hpp"
#include "engine/platform/services/SimulatedAds.hpp"
#include "engine/services/Services.hpp"

namespace engine {

class FileSystem;
class Gamepad;

class DesktopServices final : public Services {
public:
    DesktopServices(FileSystem& files, Gamepad& gamepad, DeviceOverrides overrides, AdSimulation ads = {});

    // Rumbles the gamepad; without one the call is only logged.
    void vibrate(int milliseconds) override;
    void openLink(const std::string& url) override;
    std::string systemLanguage() const override { return chosenLanguage(overrides_); }
    std::string deviceId() const override { return deviceId_; }
    std::string deviceModel() const override { return machineDescription(); }
    std::string deviceKind() const override { return "Desktop"; }
    AdNetwork& ads() override { return ads_; }
    RewardedVideo& rewardedVideo() override { return ads_; }
    MoviePlayer& movies() override { return ads_; }
    // The platform ticks it every frame and draws what it shows.
    SimulatedAds& simulatedAds() { return ads_; }
    CalendarDay today() const override { return chosenDay(overrides_); }
    std::tm localTime() const override { return chosenTime(overrides_); }
    void keepScreenOn(bool on) override;
    Http& http() override { return http_; }
    DeviceFacts deviceFacts() const override;
    Ftp& ftp() override { return ftp_; }
    ScreenCapture& capture() override { return capture_; }
    FrameCapture& frameCapture() { return capture_; }
    void share(const std::string& path, const std::string& mimeType, const std::string& text) override;

private:
    Gamepad& gamepad_;
    DeviceOverrides overrides_;
    std::string deviceId_;
    SimulatedAds ads_;
    CurlFtp ftp_;
    FrameCapture capture_;
    CurlHttp http_;
};

}  // namespace engine
