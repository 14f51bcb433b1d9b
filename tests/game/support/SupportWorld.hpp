#pragma once
// The menu "Menu Startowe" with its support and code panels, on the headless platform with a
// real data folder and a real vsftpd: the game's transfers reach the server's disk.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/support/WyslijPlik.hpp"
#include "tests/engine/TempFolder.hpp"

namespace supporttest {

std::tm at(int day, int month, int year, int hour, int minute, int second);

// The config's [ftp] for a server at `address`, anonymous, the test certificate trusted.
zorvik::BuildSettings settingsFor(const std::string& address);

struct SupportWorld {
    // Loads the menu on a server at `address` (the config of every world: the last one made).
    // No score server answers.
    explicit SupportWorld(const std::string& address, const std::string& scene = "Menu Startowe");
    ~SupportWorld();

    void frames(int n);
    // Frames until the running transfer has ended; false when it has not in `wallSeconds`.
    bool untilIdle(double wallSeconds = 60);
    // A real tap at the object's point on the screen.
    void tap(const std::string& object);
    engine::GameObject& object(const std::string& name);
    zorvik::WyslijPlik& support();
    float cameraY();
    std::string iconSprite();
    // The text a status line shows, or "" while it is hidden.
    std::string status(const std::string& name);
    std::string text(const std::string& name);
    void typeCode(const std::string& code);
    // Opens the codes panel unless it is in view, types the code and presses the check button.
    void pressCheck(const std::string& code);
    // The store as a later run of the game would read it from disk.
    std::unique_ptr<engine::StoredSettings> storedOnDisk();

    testing_support::TempFolder folder;
    engine::PosixFileSystem files{folder.path()};
    engine::HeadlessPlatform platform{files, {{640, 360}, 1.0 / 60, {"English", "0123abcd", std::nullopt}}};
    engine::StoredSettings settings{files, "settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    engine::Engine engine{platform, settings, resources};
};

}  // namespace supporttest
