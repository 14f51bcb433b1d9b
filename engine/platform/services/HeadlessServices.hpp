#pragma once
// Device services of a run without a screen: vibrations and links go nowhere, every such call is
// logged and recorded, so tests can see what the game asked for; HTTP is real.
#include <vector>

#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/FrameCapture.hpp"
#include "engine/platform/services/SimulatedAds.hpp"
#include "engine/services/Services.hpp"

namespace engine {

class FileSystem;

class HeadlessServices final : public Services {
public:
    HeadlessServices(FileSystem& files, DeviceOverrides overrides, AdSimulation ads = {});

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
    void keepScreenOn(bool on) override { screenKeptOn_ = on; }
    // The real network: scripted runs talk to a score server on loopback.
    Http& http() override { return http_; }
    DeviceFacts deviceFacts() const override;
    Ftp& ftp() override { return ftp_; }
    ScreenCapture& capture() override { return capture_; }
    FrameCapture& frameCapture() { return capture_; }
    void share(const std::string& path, const std::string& mimeType, const std::string& text) override;

    const std::vector<int>& vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedLinks() const { return links_; }
    bool screenKeptOn() const { return screenKeptOn_; }
    struct ShareRequest {
        std::string path, mimeType, text;
    };
    const std::vector<ShareRequest>& shares() const { return shares_; }

private:
    DeviceOverrides overrides_;
    std::string deviceId_;
    SimulatedAds ads_;
    CurlFtp ftp_;
    FrameCapture capture_;
    std::vector<int> vibrations_;
    std::vector<std::string> links_;
    bool screenKeptOn_ = false;
    CurlHttp http_;
    std::vector<ShareRequest> shares_;
};

}  // namespace engine
