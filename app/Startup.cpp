#include "app/Startup.hpp"

#include <filesystem>
#include <random>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/services/DataDir.hpp"
#include "engine/platform/services/ProgramFolders.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik::app {
namespace {

std::uint64_t drawSeed() {
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed; the cast comes first because shifting a
    // 32-bit value by 32 is undefined.
    return (std::uint64_t(device()) << 32) | device();
}

// --config, else the user's config file when there is one; empty leaves the choice to the data
// folder's zorvik.toml and then the defaults.
std::string configFile(const CommandLine& line) {
    if (line.config) return *line.config;
    const std::optional<std::string> user = engine::userConfigFile();
    std::error_code error;
    return user && std::filesystem::exists(*user, error) ? *user : std::string();
}

}  // namespace

engine::DeviceOverrides deviceOverrides(const CommandLine& line) {
    engine::DeviceOverrides device{line.systemLanguage.value_or(""), line.deviceId.value_or(""), std::nullopt};
    if (line.date) {
        device.today = engine::CalendarDay{line.date->year, line.date->month, line.date->day};
        device.secondOfDay = line.date->secondOfDay;
    } else if (line.record || !line.headless) {
        // A recorded run keeps its clock to the moment it started plus the game's time, which
        // its recording states, so that a replay reads the same times.
        engine::DeviceOverrides now = engine::startingMoment();
        device.today = now.today;
        device.secondOfDay = now.secondOfDay;
    }
    return device;
}

std::variant<Startup, StartupError> startUp(const CommandLine& line) {
    std::optional<std::string> dir = engine::openDataDir(line.dataDir.value_or(""));
    if (!dir) return StartupError{"no data folder could be found or made; name one with --data-dir DIR"};
    std::optional<std::string> assets = engine::folderBesideProgram(ZORVIK_DATA_FROM_PROGRAM);
    if (!assets) return StartupError{"the game's pictures and sounds are missing: no folder " ZORVIK_DATA_FROM_PROGRAM " beside the program"};
    Startup s;
    s.dataDir = *dir;
    s.assetDir = *assets;
    s.files = std::make_unique<engine::PosixFileSystem>(*dir, engine::platformStorageSyncs());
    engine::Log::openFile(*dir + "/" + kLogFileName);

    BuildSettingsLoad config = loadBuildSettings(configFile(line), *s.files);
    if (!config.settings) return StartupError{config.error};
    useBuildSettings(*config.settings);
    s.configFile = config.source;

    s.settings = std::make_unique<engine::StoredSettings>(*s.files, kStoreFileName);
    s.seed = line.seed ? *line.seed : drawSeed();
    engine::Random::seed(s.seed);
    engine::Log::info("Random seed " + std::to_string(s.seed));
    return s;
}

}  // namespace zorvik::app
