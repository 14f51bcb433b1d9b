#include "engine/platform/services/HeadlessServices.hpp"

#include "engine/core/Log.hpp"

namespace engine {

HeadlessServices::HeadlessServices(FileSystem& files, DeviceOverrides overrides, AdSimulation ads)
    : overrides_(std::move(overrides)),
      deviceId_(chosenDeviceId(overrides_, files)),
      ads_(std::move(ads), [this](const std::string& url) { openLink(url); }) {}

void HeadlessServices::vibrate(int milliseconds) {
    Log::info("vibrate " + std::to_string(milliseconds) + " ms");
    vibrations_.push_back(milliseconds);
}

void HeadlessServices::openLink(const std::string& url) {
    Log::info("open link " + url);
    links_.push_back(url);
}

}  // namespace engine
