/*
 * Turns TOML text into BuildSettings and holds the settings in use. One table ties section and key
 * to a member; it serves the parser and also the removal of secrets from a config that goes into a
 * report. loadBuildSettings() chooses the source and logs the outcome, and checkForms() judges the
 * values read. Loading does not put anything into use: that takes useBuildSettings(), and until
 * then buildSettings() gives the defaults.
 */
#include "game/config/BuildSettings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include <toml++/toml.h>

#include "common/config/ConfigTable.hpp"
#include "common/scores/Protocol.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "game/storage/Przycisk2Szyfr.hpp"

namespace zorvik {
namespace {

using Row = config::ConfigRow<BuildSettings>;

// A row is section, key and member, and the member's type may differ from row to row.
// configWithoutSecrets() finds what to erase through these rows, so a secret member without a row
// here would stay in its output.
constexpr std::array kSettings = {
    Row{config::kScoresSection, config::kBaseAddressKey, &BuildSettings::scoreServerAddress},
    Row{config::kScoresSection, config::kScriptSuffixKey, &BuildSettings::scriptSuffix},
    Row{config::kScoresSection, config::kAccessCodeKey, &BuildSettings::accessCode},
    Row{"ftp", "address", &BuildSettings::ftpAddress},
    Row{"ftp", "user", &BuildSettings::ftpUser},
    Row{"ftp", "password", &BuildSettings::ftpPassword},
    Row{"ftp", "upload_folder", &BuildSettings::ftpUploadFolder},
    Row{"ftp", "codes_folder", &BuildSettings::ftpCodesFolder},
    Row{"ftp", "ca_file", &BuildSettings::ftpCaFile},
    Row{"ftp", "connect_timeout", &BuildSettings::ftpConnectTimeout},
    Row{"ftp", "low_speed_time", &BuildSettings::ftpLowSpeedTime},
    Row{"ftp", "total_timeout", &BuildSettings::ftpTotalTimeout},
    Row{"ads", "banner_unit", &BuildSettings::bannerAdUnit},
    Row{"ads", "interstitial_unit", &BuildSettings::interstitialAdUnit},
    Row{"ads", "rewarded_video_unit", &BuildSettings::rewardedVideoAdUnit},
    Row{"ads", "rewarded_rich_media_unit", &BuildSettings::rewardedRichMediaAdUnit},
    Row{"ads", "consent_needed", &BuildSettings::adsConsentNeeded},
    Row{"ads", "consent_dialog_fails", &BuildSettings::adsConsentDialogFails},
    Row{"ads", "banner_failures", &BuildSettings::adsBannerFailures},
    Row{"video", "ready", &BuildSettings::videoReady},
    Row{"video", "result", &BuildSettings::videoResult},
    Row{"guards", "pass_phrase", &BuildSettings::passPhrase},
    Row{"guards", "check_divisor", &BuildSettings::checkDivisor},
    Row{"developer", "device_ids", &BuildSettings::developerDeviceIds},
    Row{"links", "game_store_page", &BuildSettings::gameStorePage},
    Row{"links", "other_game_store_page", &BuildSettings::otherGameStorePage},
    Row{"links", "maker_games_search", &BuildSettings::makerGamesSearch},
    Row{"links", "maker_web_address", &BuildSettings::makerWebAddress},
};

// The score server's own section of the shared file; the game leaves it to the server.
constexpr std::array kServerSections = {config::kServerSection};
constexpr config::OtherSections kOtherSections{kServerSections};

// checkForms() spells this length out in its message, and the default phrase has exactly 49
// characters; a change here has to reach both.
constexpr std::size_t kPassPhraseLength = 49;
// The message in checkForms() repeats this limit as text.
constexpr int kMostBannerFailures = 1000000;

using Problem = std::optional<config::ConfigProblem>;

bool isPrintableAscii(std::string_view text) {
    // A byte above 0x7e is refused whether char is signed or not: as a negative number it fails
    // the first comparison, as a positive one the second. An empty text passes, so the caller
    // checks the length.
    for (char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// The ad network's unit ids: 32 lowercase hexadecimal digits.
bool isAdUnit(std::string_view unit) {
    constexpr std::size_t kUnitLength = 32;
    // Capital letters are refused: a unit ending in "a" passes, the same unit ending in "A" does
    // not.
    return unit.size() == kUnitLength &&
           std::all_of(unit.begin(), unit.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The forms other code relies on: addresses are joined to paths, the phrase and divisor fixed.
Problem checkForms(const BuildSettings& s) {
    for (auto [field, name] : {std::pair{&BuildSettings::scoreServerAddress, "scores.base_address"},
                               std::pair{&BuildSettings::ftpAddress, "ftp.address"},
                               std::pair{&BuildSettings::ftpUploadFolder, "ftp.upload_folder"},
                               std::pair{&BuildSettings::makerWebAddress, "links.maker_web_address"}})
        if (!(s.*field).ends_with('/')) return config::ConfigProblem{name, "must end in \"/\""};
    // The address already ends in a slash, so "/Wsparcie/" would double it. The upload folder
    // passes the loop above in that form and is stopped here.
    for (auto [field, name] : {std::pair{&BuildSettings::ftpUploadFolder, "ftp.upload_folder"},
                               std::pair{&BuildSettings::ftpCodesFolder, "ftp.codes_folder"}})
        if ((s.*field).starts_with('/')) return config::ConfigProblem{name, "must be relative to the login folder"};
    // TOML can write inf and nan as numbers. A nan compares false with 0, so without isfinite() it
    // would get past the second test.
    for (auto [field, name] : {std::pair{&BuildSettings::ftpConnectTimeout, "ftp.connect_timeout"},
                               std::pair{&BuildSettings::ftpLowSpeedTime, "ftp.low_speed_time"},
                               std::pair{&BuildSettings::ftpTotalTimeout, "ftp.total_timeout"}})
        if (!std::isfinite(s.*field) || s.*field <= 0)
            return config::ConfigProblem{name, "must be a positive number of seconds"};
    for (auto [field, name] : {std::pair{&BuildSettings::bannerAdUnit, "ads.banner_unit"},
                               std::pair{&BuildSettings::interstitialAdUnit, "ads.interstitial_unit"},
                               std::pair{&BuildSettings::rewardedVideoAdUnit, "ads.rewarded_video_unit"},
                               std::pair{&BuildSettings::rewardedRichMediaAdUnit, "ads.rewarded_rich_media_unit"}})
        if (!isAdUnit(s.*field)) return config::ConfigProblem{name, "must be 32 lowercase hexadecimal digits"};
    // Both ends are allowed, and 0 means no failures.
    if (s.adsBannerFailures < 0 || s.adsBannerFailures > kMostBannerFailures)
        return config::ConfigProblem{"ads.banner_failures", "must be a whole number from 0 to 1000000"};
    // size() counts bytes; with ASCII alone allowed, that is also the number of characters.
    if (s.passPhrase.size() != kPassPhraseLength || !isPrintableAscii(s.passPhrase))
        return config::ConfigProblem{"guards.pass_phrase", "must be 49 printable ASCII characters"};
    if (!std::isfinite(s.checkDivisor) || s.checkDivisor <= 0)
        return config::ConfigProblem{"guards.check_divisor", "must be a positive number"};
    // The match is exact, so "Finished" is refused.
    if (s.videoResult != "finished" && s.videoResult != "skipped" && s.videoResult != "failed")
        return config::ConfigProblem{"video.result", "must be \"finished\", \"skipped\" or \"failed\""};
    return std::nullopt;
}

BuildSettingsLoad logged(BuildSettingsLoad load) {
    // The load is handed back unchanged, so callers can log and return in one step. An empty
    // source stands for the defaults, as loadBuildSettings() fills it when there is no file.
    if (!load.settings)
        engine::Log::error(load.error);
    else
        engine::Log::info("Build settings from " + (load.source.empty() ? std::string("the defaults") : load.source));
    return load;
}

BuildSettings& current() {
    // Made on first use, so buildSettings() has something to return before useBuildSettings() is
    // called.
    static BuildSettings settings = defaultBuildSettings();
    return settings;
}

}  // namespace

BuildSettings defaultBuildSettings() {
    // With no config file these values go out without passing through checkForms(), so they have
    // to keep its forms by themselves: closing slashes, positive times, 32-digit units, a
    // 49-character phrase.
    BuildSettings s;
    s.scoreServerAddress = "http://127.0.0.1:8765/";
    s.scriptSuffix = scores::kLocalScriptSuffix;
    s.accessCode = scores::kLocalAccessCode;
    s.ftpAddress = "ftp://127.0.0.1:2121/";
    s.ftpUser = "zorvik";
    s.ftpPassword = "zorvik-lokalnie";
    s.ftpUploadFolder = "Wsparcie/";
    s.ftpCodesFolder = "Kody/";
    s.ftpCaFile = "";
    s.ftpConnectTimeout = 10;
    s.ftpLowSpeedTime = 15;
    s.ftpTotalTimeout = 60;
    s.bannerAdUnit = "00000000000000000000000000000001";
    s.interstitialAdUnit = "00000000000000000000000000000002";
    s.rewardedVideoAdUnit = "00000000000000000000000000000003";
    s.rewardedRichMediaAdUnit = "00000000000000000000000000000004";
    s.videoResult = "finished";
    s.passPhrase = "Zorvik: lokalne haslo do szyfrowania wartosci 001";
    s.checkDivisor = 7.0f;
    // No device is a developer's unless the config names it.
    s.developerDeviceIds = {};
    s.gameStorePage = "https://example.org/sklep/zorvik";
    s.otherGameStorePage = "https://example.org/sklep/druga-gra";
    s.makerGamesSearch = "https://example.org/sklep/szukaj?autor=zorvik";
    s.makerWebAddress = "https://example.org/zorvik/";
    return s;
}

BuildSettingsLoad parseBuildSettings(std::string_view text, std::string_view sourceName) {
    // sourceName is the name the text goes by in errors, which lets a text from memory be reported
    // like a file.
    return config::parseConfig<BuildSettings>(text, sourceName, kSettings, kOtherSections, defaultBuildSettings(),
                                              checkForms);
}

BuildSettingsLoad readBuildSettingsFile(const std::string& path) {
    return config::loadConfigFile<BuildSettings>(path, kSettings, kOtherSections, defaultBuildSettings(), checkForms);
}

BuildSettingsLoad loadBuildSettings(const std::string& configPath, engine::FileSystem& dataFiles) {
    // A path given by the caller decides alone: if that file fails, the error is returned, with no
    // turn to the data folder or the defaults.
    if (!configPath.empty()) return logged(readBuildSettingsFile(configPath));
    const std::string name(kConfigFileName);
    // Only a missing file leads to the defaults. One that exists but cannot be read is an error
    // below, so a player's config is not silently ignored.
    if (!dataFiles.exists(name)) return logged({defaultBuildSettings(), {}, {}});
    // The full path serves messages and the source name; the read itself goes by the name within
    // the data folder.
    const std::string path = dataFiles.dataDir() + "/" + name;
    std::optional<std::string> text = dataFiles.read(name);
    if (!text) return logged({std::nullopt, config::unreadableFile(path), path});
    return logged(parseBuildSettings(*text, path));
}

std::string configWithoutSecrets(std::string_view text) {
    // Secrets are picked by member, not by key text, so renaming a key in kSettings keeps it
    // covered.
    const std::array secrets = {&BuildSettings::scriptSuffix, &BuildSettings::accessCode, &BuildSettings::ftpUser,
                                &BuildSettings::ftpPassword};
    toml::table table;
    try {
        table = toml::parse(text);
    } catch (const toml::parse_error&) {
        // Text that does not parse may still hold a password in some line, and there are no keys
        // to find it by, so the whole of it is dropped.
        return "# The config could not be read, so none of it is kept.\n";
    }
    for (const Row& row : kSettings) {
        // The listed secrets are text members, so rows of another type give null here and are
        // passed over.
        const auto* member = std::get_if<std::string BuildSettings::*>(&row.member);
        if (!member || std::find(secrets.begin(), secrets.end(), *member) == secrets.end()) continue;
        // Looking up an absent section adds nothing to the table; as_table() then gives null and
        // there is nothing to erase.
        if (toml::table* section = table[row.section].as_table()) section->erase(row.key);
    }
    std::ostringstream out;
    // Written from the parsed table, not from the input, so comments in the config, and whatever
    // was noted in them, do not come along.
    out << "# The config of the reported run, without the servers' secrets.\n" << table << "\n";
    return out.str();
}

// The reference is to the one shared object, so a later useBuildSettings() changes what its holder
// sees.
const BuildSettings& buildSettings() { return current(); }

void useBuildSettings(BuildSettings settings) {
    // The phrase is copied out first, because the move on the next line may leave
    // settings.passPhrase empty. Going through this function keeps the cipher's phrase and the
    // settings in step.
    Przycisk2Szyfr::hash = settings.passPhrase;
    current() = std::move(settings);
}

}  // namespace zorvik
