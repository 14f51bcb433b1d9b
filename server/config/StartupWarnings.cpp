/*
 * Builds the start-up messages from two sources: the config file, parsed again for its top-level
 * names, and the settings already loaded, compared with the built-in values. Each finding becomes
 * one string in the returned vector, and an empty vector means there is nothing to tell.
 */
#include "server/config/StartupWarnings.hpp"

#include <algorithm>

#include <toml++/toml.h>

#include "common/config/ConfigTable.hpp"
#include "common/config/GameSections.hpp"
#include "common/scores/Protocol.hpp"

namespace zorvik::scores {
namespace {

bool isKnownSection(std::string_view name) {
    return name == config::kServerSection || name == config::kScoresSection ||
           std::find(config::kGameSections.begin(), config::kGameSections.end(), name) != config::kGameSections.end();
}

}  // namespace

std::vector<std::string> startupWarnings(const ServerSettings& settings, const std::string& source) {
    std::vector<std::string> warnings;
    if (!source.empty()) {
        try {
            const toml::table document = toml::parse_file(source);
            // Goes over the top level only; the keys within a known section are not looked at.
            for (const auto& [section, node] : document)
                if (!isKnownSection(section.str()))
                    warnings.push_back("config " + source + ": the section [" + std::string(section.str()) +
                                       "] is neither the server's nor the game's, and is ignored");
        } catch (const toml::parse_error&) {
            // The settings were read from it a moment ago; a file changed since is not ours to judge.
        }
    }
    const std::string where = source.empty() ? "no config file" : "config " + source;
    const auto builtIn = [&](std::string_view key) {
        warnings.push_back(where + ": " + config::settingName(config::kScoresSection, key) +
                           " is the built-in one, which is no secret");
    };
    // Compared by value, so a config file that spells out the built-in value is reported as well.
    if (settings.scriptSuffix == kLocalScriptSuffix) builtIn(config::kScriptSuffixKey);
    if (settings.accessCode == kLocalAccessCode) builtIn(config::kAccessCodeKey);
    return warnings;
}

}  // namespace zorvik::scores
