/*
 * Stands in for a real device by logging vibrations, links and shares and appending them to lists
 * in call order. Facts about the machine are real, apart from the graphics line.
 */
#include "engine/platform/services/HeadlessServices.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/services/MachineFacts.hpp"

namespace engine {

// deviceId_ is worked out from overrides_, which must therefore be initialised first. The callback
// holds this, so links opened by the ads are recorded too.
HeadlessServices::HeadlessServices(FileSystem& files, DeviceOverrides overrides, AdSimulation ads)
    : overrides_(std::move(overrides)),
      deviceId_(chosenDeviceId(overrides_, files)),
      ads_(std::move(ads), [this](const std::string& url) { openLink(url); }),
      capture_(files) {}

void HeadlessServices::vibrate(int milliseconds) {
    Log::info("vibrate " + std::to_string(milliseconds) + " ms");
    vibrations_.push_back(milliseconds);
}

void HeadlessServices::openLink(const std::string& url) {
    Log::info("open link " + url);
    links_.push_back(url);
}

DeviceFacts HeadlessServices::deviceFacts() const {
    DeviceFacts f = machineFacts();
    f.graphics = "Software renderer (off-screen)";
    return f;
}

void HeadlessServices::share(const std::string& path, const std::string& mimeType, const std::string& text) {
    Log::info("share " + path + " as " + mimeType);
    shares_.push_back({path, mimeType, text});
}

}  // namespace engine
