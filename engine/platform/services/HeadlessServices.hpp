#pragma once
// Device services of a run without a screen: vibrations and links go nowhere, every such call is
// logged and recorded, so tests can see what the game asked for; HTTP is real.
#include <vector>

#include "engine/core/Services.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"

namespace engine {

class FileSystem;

class HeadlessServices final : public Services {
public:
    HeadlessServices(FileSystem& files, DeviceOverrides overrides);

    void vibrate(int milliseconds) override;
    void openLink(const std::string& url) override;
    std::string systemLanguage() const override { return chosenLanguage(overrides_); }
    std::string deviceId() const override { return deviceId_; }
    std::string deviceModel() const override { return machineDescription(); }
    std::string deviceKind() const override { return "Desktop"; }
    void keepScreenOn(bool on) override { screenKeptOn_ = on; }
    // The real network: scripted runs talk to a score server on loopback.
    Http& http() override { return http_; }

    const std::vector<int>& vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedLinks() const { return links_; }
    bool screenKeptOn() const { return screenKeptOn_; }

private:
    DeviceOverrides overrides_;
    std::string deviceId_;
    std::vector<int> vibrations_;
    std::vector<std::string> links_;
    bool screenKeptOn_ = false;
    CurlHttp http_;
};

}  // namespace engine
