#pragma once
// What a desktop tells about itself: its language from the locale, a stable identifier and a
// hardware description. Shared by the window and the headless services.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Services.hpp"

namespace engine {

class FileSystem;

// Values given on the command line win over what the machine says; empty means not given.
struct DeviceOverrides {
    std::string systemLanguage;  // --system-language, an English language name
    std::string deviceId;        // --device-id
    std::optional<CalendarDay> today;  // --date
};

// The English name of a locale's language: "pl_PL.UTF-8" and "pl" give "Polish"; "C", "POSIX"
// and unknown codes give "Unknown".
std::string languageOfLocale(std::string_view locale);

// The language of the messages locale: LC_ALL, else LC_MESSAGES, else LANG, as POSIX ranks them.
std::string environmentLanguage();

// An id that stays the same on this machine: derived from the machine id (never shown as it is),
// or made up once and kept in the data folder's "device-id" file when there is no machine id.
std::string stableDeviceId(const std::optional<std::string>& machineId, FileSystem& files);

// The overridden language, else the environment's.
std::string chosenLanguage(const DeviceOverrides& overrides);

// The overridden day, else the local clock's.
CalendarDay chosenDay(const DeviceOverrides& overrides);

// The overridden day's midnight plus the game's clock, else the local clock's time.
std::tm chosenTime(const DeviceOverrides& overrides);

// The overridden id, else the stable one.
std::string chosenDeviceId(const DeviceOverrides& overrides, FileSystem& files);

// The contents of /etc/machine-id, if any.
std::optional<std::string> machineId();

// "Linux x86_64 6.1.0-18-amd64": system, processor and kernel release.
std::string machineDescription();

}  // namespace engine
