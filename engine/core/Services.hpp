#pragma once
// Device services beside drawing and sound: vibration, links, what the device is.
#include <string>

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
    // Today in the device's local time.
    virtual CalendarDay today() const = 0;
};

}  // namespace engine
