#pragma once
// Device services beside drawing and sound: vibration, links, what the device is, the network.
#include <ctime>
#include <string>

#include "engine/services/AdNetwork.hpp"
#include "engine/services/DeviceFacts.hpp"
#include "engine/services/Ftp.hpp"
#include "engine/services/Http.hpp"
#include "engine/services/RewardedVideo.hpp"
#include "engine/services/ScreenCapture.hpp"

namespace engine {

// A day of the calendar, as the device's local clock (or the command line) gives it.
struct CalendarDay {
    int year = 0, month = 0, day = 0;  // month and day from 1
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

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
    // The support server's client; its transfers run beside the frame loop.
    virtual DeviceFacts deviceFacts() const = 0;
    virtual Ftp& ftp() = 0;
    virtual ScreenCapture& capture() = 0;
    // Hands a file to whatever the device offers for passing it on (on a desktop: its own handler
    // for the type, when there is one). Every request is logged with the path and the type.
    virtual void share(const std::string& path, const std::string& mimeType, const std::string& text) = 0;
    // Today in the device's local time.
    virtual CalendarDay today() const = 0;
    // The device's local time; with a day given on the command line, that day's midnight plus
    // the game's clock, so that a scripted run stamps the same times every time.
    virtual std::tm localTime() const = 0;
};

}  // namespace engine
