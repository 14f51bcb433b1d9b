/*
 * Joins the configured base address, the script's name, the suffix for protected scripts and
 * ".php" without adding a separator between them.
 */
#include "game/online/ScoreScripts.hpp"

#include "game/config/BuildSettings.hpp"

namespace zorvik {

std::string scriptAddress(const BuildSettings& settings, const ScoreScript& script) {
    std::string address = settings.scoreServerAddress + std::string(script.baseName);
    if (script.isProtected) address += settings.scriptSuffix;
    return address + ".php";
}

}  // namespace zorvik
