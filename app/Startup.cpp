/*
 * Prepares a run in an order where later steps need earlier ones: the data folder gives the file
 * system, which then serves both the build settings and the store.
 */
#include "app/Startup.hpp"

#include <random>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/services/DataDir.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik::app {
namespace {

std::uint64_t drawSeed() {
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed; the cast comes first because shifting a
    // 32-bit value by 32 is undefined.
    return (std::uint64_t(device()) << 32) | device();
}

}  // namespace

engine::DeviceOverrides deviceOverrides(const CommandLine& line) {
    engine::DeviceOverrides device{line.systemLanguage.value_or(""), line.deviceId.value_or(""), std::nullopt};
    if (line.date) device.today = engine::CalendarDay{line.date->year, line.date->month, line.date->day};
    return device;
}

std::variant<Startup, StartupError> startUp(const CommandLine& line) {
    std::optional<std::string> dir = engine::openDataDir(line.dataDir.value_or(""));
    if (!dir) return StartupError{"no data folder could be found or made; name one with --data-dir DIR"};
    Startup s;
    s.dataDir = *dir;
    // Held by pointer, so the file system keeps its address when the Startup is moved to the
    // caller.
    s.files = std::make_unique<engine::PosixFileSystem>(*dir);
    engine::Log::openFile(*dir + "/" + kLogFileName);

    BuildSettingsLoad config = loadBuildSettings(line.config.value_or(""), *s.files);
    if (!config.settings) return StartupError{config.error};
    useBuildSettings(*config.settings);

    s.settings = std::make_unique<engine::StoredSettings>(*s.files, kStoreFileName);
    // Tests whether a seed was given, not its value, so a seed of 0 is kept.
    s.seed = line.seed ? *line.seed : drawSeed();
    engine::Random::seed(s.seed);
    engine::Log::info("Random seed " + std::to_string(s.seed));
    return s;
}

}  // namespace zorvik::app
