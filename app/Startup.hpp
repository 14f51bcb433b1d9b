#pragma once
// What every run prepares before a platform exists: the data folder, the log file in it, the
// shipped assets, the build settings, the store and the seed of chance.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "app/CommandLine.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik::app {

// The store's file in the data folder.
inline constexpr const char* kStoreFileName = "settings.json";
inline constexpr const char* kLogFileName = "zorvik.log";

struct Startup {
    std::string dataDir;
    // The pictures and sounds the game ships.
    std::string assetDir;
    std::unique_ptr<engine::PosixFileSystem> files;
    std::unique_ptr<engine::StoredSettings> settings;
    std::uint64_t seed = 0;
};

struct StartupError {
    std::string message;
};

// What the command line says about the device: its language, id and today's date.
engine::DeviceOverrides deviceOverrides(const CommandLine& line);

// Without --seed the seed is drawn at random; it is logged either way, so any run can be repeated.
std::variant<Startup, StartupError> startUp(const CommandLine& line);

}  // namespace zorvik::app
