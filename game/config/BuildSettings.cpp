#include "game/config/BuildSettings.hpp"

#include <array>
#include <cstdint>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include <toml++/toml.h>

#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "game/config/SmallFile.hpp"
#include "game/storage/Przycisk2Szyfr.hpp"

namespace zorvik {
namespace {

using TextField = std::string BuildSettings::*;
using NumberField = float BuildSettings::*;
using ListField = std::vector<std::string> BuildSettings::*;
using FlagField = bool BuildSettings::*;
using CountField = int BuildSettings::*;

// One setting of the file: [section] key and the field it fills.
struct Setting {
    std::string_view section;
    std::string_view key;
    std::variant<TextField, NumberField, ListField, FlagField, CountField> field;
};

constexpr std::array kSettings = {
    Setting{"scores", "base_address", &BuildSettings::scoreServerAddress},
    Setting{"scores", "script_suffix", &BuildSettings::scriptSuffix},
    Setting{"scores", "access_code", &BuildSettings::accessCode},
    Setting{"ftp", "address", &BuildSettings::ftpAddress},
    Setting{"ftp", "user", &BuildSettings::ftpUser},
    Setting{"ftp", "password", &BuildSettings::ftpPassword},
    Setting{"ftp", "upload_folder", &BuildSettings::ftpUploadFolder},
    Setting{"ftp", "codes_folder", &BuildSettings::ftpCodesFolder},
    Setting{"ftp", "ca_file", &BuildSettings::ftpCaFile},
    Setting{"ftp", "connect_timeout", &BuildSettings::ftpConnectTimeout},
    Setting{"ftp", "low_speed_time", &BuildSettings::ftpLowSpeedTime},
    Setting{"ftp", "total_timeout", &BuildSettings::ftpTotalTimeout},
    Setting{"ads", "banner_unit", &BuildSettings::bannerAdUnit},
    Setting{"ads", "interstitial_unit", &BuildSettings::interstitialAdUnit},
    Setting{"ads", "rewarded_video_unit", &BuildSettings::rewardedVideoAdUnit},
    Setting{"ads", "rewarded_rich_media_unit", &BuildSettings::rewardedRichMediaAdUnit},
    Setting{"ads", "consent_needed", &BuildSettings::adsConsentNeeded},
    Setting{"ads", "consent_dialog_fails", &BuildSettings::adsConsentDialogFails},
    Setting{"ads", "banner_failures", &BuildSettings::adsBannerFailures},
    Setting{"video", "ready", &BuildSettings::videoReady},
    Setting{"video", "result", &BuildSettings::videoResult},
    Setting{"guards", "pass_phrase", &BuildSettings::passPhrase},
    Setting{"guards", "check_divisor", &BuildSettings::checkDivisor},
    Setting{"developer", "device_ids", &BuildSettings::developerDeviceIds},
    Setting{"links", "game_store_page", &BuildSettings::gameStorePage},
    Setting{"links", "other_game_store_page", &BuildSettings::otherGameStorePage},
    Setting{"links", "maker_games_search", &BuildSettings::makerGamesSearch},
    Setting{"links", "maker_web_address", &BuildSettings::makerWebAddress},
};

constexpr std::size_t kPassPhraseLength = 49;

// What is wrong, if anything.
using Problem = std::optional<std::string>;

std::string nameOf(const Setting& s) { return std::string(s.section) + "." + std::string(s.key); }

bool isKnown(std::string_view section, std::string_view key) {
    for (const Setting& s : kSettings)
        if (s.section == section && s.key == key) return true;
    return false;
}

bool isKnownSection(std::string_view section) {
    for (const Setting& s : kSettings)
        if (s.section == section) return true;
    return false;
}

// The score server's own section of the shared file; the game leaves it to the server.
constexpr std::string_view kServerSection = "server";

Problem checkNames(const toml::table& document) {
    for (const auto& [section, node] : document) {
        const std::string name(section.str());
        if (name == kServerSection) continue;
        if (!isKnownSection(name)) return "unknown section [" + name + "]";
        const toml::table* table = node.as_table();
        if (!table) return "[" + name + "] must be a section";
        for (const auto& [key, value] : *table)
            if (!isKnown(name, key.str())) return "unknown setting " + name + "." + std::string(key.str());
    }
    return std::nullopt;
}

Problem readText(const toml::node& node, std::string& out) {
    std::optional<std::string> text = node.value_exact<std::string>();
    if (!text) return "must be a text";
    out = std::move(*text);
    return std::nullopt;
}

Problem readNumber(const toml::node& node, float& out) {
    if (!node.is_number()) return "must be a number";
    out = float(*node.value<double>());
    return std::nullopt;
}

Problem readFlag(const toml::node& node, bool& out) {
    std::optional<bool> flag = node.value_exact<bool>();
    if (!flag) return "must be true or false";
    out = *flag;
    return std::nullopt;
}

Problem readCount(const toml::node& node, int& out) {
    std::optional<std::int64_t> count = node.value_exact<std::int64_t>();
    if (!count || *count < 0 || *count > 1000000) return "must be a whole number from 0 to 1000000";
    out = int(*count);
    return std::nullopt;
}

Problem readList(const toml::node& node, std::vector<std::string>& out) {
    const toml::array* list = node.as_array();
    if (!list) return "must be a list of texts";
    std::vector<std::string> texts;
    for (const toml::node& item : *list) {
        std::optional<std::string> text = item.value_exact<std::string>();
        if (!text) return "must be a list of texts";
        texts.push_back(std::move(*text));
    }
    out = std::move(texts);
    return std::nullopt;
}

Problem readSetting(const toml::table& document, const Setting& s, BuildSettings& out) {
    const toml::node* node = document.at_path(nameOf(s)).node();
    if (!node) return std::nullopt;
    Problem problem = std::visit(
        [&](auto field) -> Problem {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, TextField>) return readText(*node, out.*field);
            else if constexpr (std::is_same_v<Field, NumberField>) return readNumber(*node, out.*field);
            else if constexpr (std::is_same_v<Field, FlagField>) return readFlag(*node, out.*field);
            else if constexpr (std::is_same_v<Field, CountField>) return readCount(*node, out.*field);
            else return readList(*node, out.*field);
        },
        s.field);
    if (problem) return nameOf(s) + " " + *problem;
    return std::nullopt;
}

bool isPrintableAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// The forms other code relies on: addresses are joined to paths, the phrase and divisor fixed.
Problem checkForms(const BuildSettings& s) {
    for (auto [field, name] : {std::pair{&BuildSettings::scoreServerAddress, "scores.base_address"},
                               std::pair{&BuildSettings::ftpAddress, "ftp.address"},
                               std::pair{&BuildSettings::ftpUploadFolder, "ftp.upload_folder"},
                               std::pair{&BuildSettings::makerWebAddress, "links.maker_web_address"}})
        if (!(s.*field).ends_with('/')) return std::string(name) + " must end in \"/\"";
    for (auto [field, name] : {std::pair{&BuildSettings::ftpUploadFolder, "ftp.upload_folder"},
                               std::pair{&BuildSettings::ftpCodesFolder, "ftp.codes_folder"}})
        if ((s.*field).starts_with('/')) return std::string(name) + " must be relative to the login folder";
    for (auto [field, name] : {std::pair{&BuildSettings::ftpConnectTimeout, "ftp.connect_timeout"},
                               std::pair{&BuildSettings::ftpLowSpeedTime, "ftp.low_speed_time"},
                               std::pair{&BuildSettings::ftpTotalTimeout, "ftp.total_timeout"}})
        if (!std::isfinite(s.*field) || s.*field <= 0) return std::string(name) + " must be a positive number of seconds";
    if (s.passPhrase.size() != kPassPhraseLength || !isPrintableAscii(s.passPhrase))
        return "guards.pass_phrase must be 49 printable ASCII characters";
    if (!std::isfinite(s.checkDivisor) || s.checkDivisor <= 0) return "guards.check_divisor must be a positive number";
    if (s.videoResult != "finished" && s.videoResult != "skipped" && s.videoResult != "failed")
        return "video.result must be \"finished\", \"skipped\" or \"failed\"";
    return std::nullopt;
}

Problem readAll(const toml::table& document, BuildSettings& out) {
    if (Problem problem = checkNames(document)) return problem;
    for (const Setting& s : kSettings)
        if (Problem problem = readSetting(document, s, out)) return problem;
    return checkForms(out);
}

BuildSettingsLoad refused(std::string_view source, const std::string& why) {
    return {std::nullopt, "Config " + std::string(source) + ": " + why, std::string(source)};
}

BuildSettingsLoad logged(BuildSettingsLoad load) {
    if (!load.settings)
        engine::Log::error(load.error);
    else
        engine::Log::info("Build settings from " + (load.source.empty() ? std::string("the defaults") : load.source));
    return load;
}

BuildSettings& current() {
    static BuildSettings settings = defaultBuildSettings();
    return settings;
}

}  // namespace

BuildSettings defaultBuildSettings() {
    BuildSettings s;
    s.scoreServerAddress = "http://127.0.0.1:8765/";
    s.scriptSuffix = "LokalnySerwerWynikowZorvik0123456789abcdef";
    s.accessCode = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc";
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
    toml::table document;
    try {
        document = toml::parse(text, sourceName);
    } catch (const toml::parse_error& error) {
        const toml::source_position& at = error.source().begin;
        return refused(sourceName, std::string(error.description()) + " (line " + std::to_string(at.line) +
                                       ", column " + std::to_string(at.column) + ")");
    }
    BuildSettings settings = defaultBuildSettings();
    if (Problem problem = readAll(document, settings)) return refused(sourceName, *problem);
    return {std::move(settings), {}, std::string(sourceName)};
}

BuildSettingsLoad loadBuildSettings(const std::string& configPath, engine::FileSystem& dataFiles) {
    if (!configPath.empty()) {
        SmallFile file = readSmallFile(configPath, kMostConfigBytes);
        if (!file.text) return logged(refused(configPath, "the file " + file.problem));
        return logged(parseBuildSettings(*file.text, configPath));
    }
    const std::string name(kConfigFileName);
    if (!dataFiles.exists(name)) return logged({defaultBuildSettings(), {}, {}});
    const std::string path = dataFiles.dataDir() + "/" + name;
    std::optional<std::string> text = dataFiles.read(name);
    if (!text) return logged(refused(path, "the file cannot be read"));
    return logged(parseBuildSettings(*text, path));
}

const BuildSettings& buildSettings() { return current(); }

void useBuildSettings(BuildSettings settings) {
    Przycisk2Szyfr::hash = settings.passPhrase;
    current() = std::move(settings);
}

}  // namespace zorvik
