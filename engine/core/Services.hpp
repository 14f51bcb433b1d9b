#pragma once
// Device services beside drawing and sound: vibration, links, what the device is, the network.
#include <string>

#include "engine/core/AdNetwork.hpp"
#include "engine/core/RewardedVideo.hpp"
#include "engine/core/Http.hpp"

namespace engine {

class Services {
public:
    virtual ~Services() = default;
    // Rumbles a connected gamepad on a desktop; otherwise the call is logged.
    virtual void vibrate(int milliseconds) = 0;
    virtual void openLink(const std::string& url) = 0;
    // The device's language by its English name ("Polish", "English", ...).
    virtual std::string systemLanguage() const = 0;
    virtual std::string deviceId() const = 0;
    virtual std::string deviceModel() const = 0;
    // "Desktop", "Handheld", ... or empty when unknown.
    virtual std::string deviceKind() const = 0;
    // Keeps the screen from dimming while the game runs.
    virtual void keepScreenOn(bool on) = 0;
    // The banner and consent dialog, rewarded videos, and the full-screen movie player.
    virtual AdNetwork& ads() = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
    virtual MoviePlayer& movies() = 0;
    virtual Http& http() = 0;
};

}  // namespace engine
