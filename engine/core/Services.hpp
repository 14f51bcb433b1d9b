#pragma once
// Device services beside drawing and sound: vibration, links, what the device is.
#include <string>

#include "engine/core/DeviceFacts.hpp"
#include "engine/core/Ftp.hpp"
#include "engine/core/ScreenCapture.hpp"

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
    // The support server's client; its transfers run beside the frame loop.
    virtual DeviceFacts deviceFacts() const = 0;
    virtual Ftp& ftp() = 0;
    virtual ScreenCapture& capture() = 0;
    // Hands a file to whatever the device offers for passing it on (on a desktop: its own handler
    // for the type, when there is one). Every request is logged with the path and the type.
    virtual void share(const std::string& path, const std::string& mimeType, const std::string& text) = 0;
};

}  // namespace engine
