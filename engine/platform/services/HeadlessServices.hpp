#pragma once
// Device services of a run without a screen: nothing leaves the process; every call is logged
// and recorded, so tests can see what the game asked for.
#include <vector>

#include "engine/core/Services.hpp"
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
    CalendarDay today() const override { return chosenDay(overrides_); }
    void keepScreenOn(bool on) override { screenKeptOn_ = on; }

    const std::vector<int>& vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedLinks() const { return links_; }
    bool screenKeptOn() const { return screenKeptOn_; }

private:
    DeviceOverrides overrides_;
    std::string deviceId_;
    std::vector<int> vibrations_;
    std::vector<std::string> links_;
    bool screenKeptOn_ = false;
};

}  // namespace engine
