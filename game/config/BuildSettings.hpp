#pragma once
// The build settings: what the game needs to reach its servers and links, the ad units, the pass
// phrase and divisor of the stored-value guards, the developer devices. They live in one
// human-edited TOML file; every one has a default of the local setup (the zorvik-scores that
// `make run` starts, a local FTP server). assets/config/zorvik.example.toml documents each.
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigTable.hpp"

namespace engine {
class FileSystem;
}

namespace zorvik {

struct BuildSettings {
    // [scores] The score server: base address (ends in "/"), the suffix of the six protected
    // script names, the access code sent as scores::kAccessCodeField.
    std::string scoreServerAddress;
    std::string scriptSuffix;
    std::string accessCode;
    // [ftp] The support server: address (an FTP URL ending in "/"), login, and the folder
    // (relative, ending in "/") under which every installation gets its own folder.
    std::string ftpAddress;
    std::string ftpUser;
    std::string ftpPassword;
    std::string ftpUploadFolder;
    // The folder of the gift codes, relative to the login folder like the upload folder; a PEM file
    // of authorities to trust besides the system's (the server's certificate is always checked);
    // time-outs in seconds: to connect and be greeted, of a stalled transfer, of a whole request.
    std::string ftpCodesFolder;
    std::string ftpCaFile;
    float ftpConnectTimeout = 0;
    float ftpLowSpeedTime = 0;
    float ftpTotalTimeout = 0;
    // [ads] Ad-network units; only the banner is requested, the others are registered.
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
    std::string rewardedRichMediaAdUnit;
    // [ads] How the ad network of a desktop or headless run behaves: whether it asks for consent
    // first, whether its consent dialog fails to load, how many banner loads fail first.
    bool adsConsentNeeded = false;
    bool adsConsentDialogFails = false;
    int adsBannerFailures = 0;
    // [video] Whether a rewarded video is ready there, and how it ends: "finished", "skipped" or
    // "failed".
    bool videoReady = true;
    std::string videoResult;
    // [guards] Pass phrase of the scrambled values (49 printable ASCII characters) and the
    // divisor of the best score's check value (positive).
    std::string passPhrase;
    float checkDivisor = 0;
    // [developer] Device identifiers that get the developer shortcut.
    std::vector<std::string> developerDeviceIds;
    // [links] Pages opened outside the game: this game's store page, the maker's other game,
    // the store search for the maker's games, and the maker's web address (ends in "/"), under
    // which the update page lies.
    std::string gameStorePage;
    std::string otherGameStorePage;
    std::string makerGamesSearch;
    std::string makerWebAddress;

    friend bool operator==(const BuildSettings&, const BuildSettings&) = default;
};

// The values of the local setup.
BuildSettings defaultBuildSettings();

// The settings, or why the config was refused (naming the file, the line and the setting).
using BuildSettingsLoad = config::ConfigLoad<BuildSettings>;

// Reads a config text over the defaults: a setting left out keeps its default, an unknown one
// is an error (a misspelt name would otherwise pass unseen); the server's section is its own.
BuildSettingsLoad parseBuildSettings(std::string_view text, std::string_view sourceName);

// The same for the file at `path`, without logging (the operator's tool prints the error).
BuildSettingsLoad readBuildSettingsFile(const std::string& path);

// `configPath` (--config) when not empty, else "zorvik.toml" in the data folder, else the
// defaults. Logs where the settings came from, or the error.
BuildSettingsLoad loadBuildSettings(const std::string& configPath, engine::FileSystem& dataFiles);

// The file name looked for in the data folder.
inline constexpr std::string_view kConfigFileName = config::kConfigFileName;

// The settings the running game uses, and the class-wide fields they set (the pass phrase of
// Przycisk2Szyfr). Until useBuildSettings is called: the defaults.
const BuildSettings& buildSettings();
void useBuildSettings(BuildSettings settings);

}  // namespace zorvik
