#pragma once
// The eight scripts of the score server, one row each: what the server answers under which path,
// and what the game sends and how long it waits. Six are protected: their address is the base
// name, the configured suffix and ".php"; an address without the right suffix does not exist.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/scores/Protocol.hpp"

namespace zorvik::scores {

// In the order of kScripts.
enum class Script {
    AdvertChance,    // rozneInfo.php
    Time,            // Czas.php
    UpdateScore,     // ZaktualizujWynik
    RegisteredName,  // OdczytajDaneDoRejestracji
    CheckName,       // SprawdzCzyIstniejeUzytkownik
    Register,        // WprowadzDaneDoRejestracji
    BestTen,         // OdczytajTopNajlepszychWynikow
    AllPlayers,      // OdczytajTopWszystkichNajlepszychWynikow
};

struct ScriptInfo {
    Script script;
    // The file name without ".php"; also the name the logs know the script by.
    std::string_view baseName;
    bool isProtected;
    // A form POST; otherwise a GET.
    bool isPost;
    // The form's fields, in the order the game sends them.
    std::span<const std::string_view> fields;
    // Seconds the game waits for the reply.
    float budget;
};

inline constexpr std::array kUpdateScoreFields = {kDeviceIdField, kBestScoreField, kAccessCodeField};
inline constexpr std::array kRegisteredNameFields = {kDeviceIdField};
inline constexpr std::array kCheckNameFields = {kUserNameField};
inline constexpr std::array kRegisterFields = {kNameField, kPasswordField, kBestScoreField, kDeviceIdField,
                                               kAccessCodeField};

inline constexpr std::array<ScriptInfo, 8> kScripts = {{
    {Script::AdvertChance, "rozneInfo", false, false, {}, 7.0f},
    {Script::Time, "Czas", false, false, {}, 10.0f},
    {Script::UpdateScore, "ZaktualizujWynik", true, true, kUpdateScoreFields, 9.0f},
    {Script::RegisteredName, "OdczytajDaneDoRejestracji", true, true, kRegisteredNameFields, 10.0f},
    {Script::CheckName, "SprawdzCzyIstniejeUzytkownik", true, true, kCheckNameFields, 10.0f},
    {Script::Register, "WprowadzDaneDoRejestracji", true, true, kRegisterFields, 10.0f},
    {Script::BestTen, "OdczytajTopNajlepszychWynikow", true, false, {}, 10.0f},
    {Script::AllPlayers, "OdczytajTopWszystkichNajlepszychWynikow", true, false, {}, 20.0f},
}};

constexpr bool rowsFollowTheEnum() {
    for (std::size_t i = 0; i < kScripts.size(); ++i)
        if (static_cast<std::size_t>(kScripts[i].script) != i) return false;
    return true;
}
static_assert(rowsFollowTheEnum(), "kScripts is indexed by Script");

constexpr const ScriptInfo& scriptInfo(Script script) { return kScripts[static_cast<std::size_t>(script)]; }

// The rows by the names the game's callers use.
inline constexpr const ScriptInfo& kAdvertChanceScript = scriptInfo(Script::AdvertChance);
inline constexpr const ScriptInfo& kTimeScript = scriptInfo(Script::Time);
inline constexpr const ScriptInfo& kUpdateScoreScript = scriptInfo(Script::UpdateScore);
inline constexpr const ScriptInfo& kRegisteredNameScript = scriptInfo(Script::RegisteredName);
inline constexpr const ScriptInfo& kCheckNameScript = scriptInfo(Script::CheckName);
inline constexpr const ScriptInfo& kRegisterScript = scriptInfo(Script::Register);
inline constexpr const ScriptInfo& kBestTenScript = scriptInfo(Script::BestTen);
inline constexpr const ScriptInfo& kAllPlayersScript = scriptInfo(Script::AllPlayers);

// The script's file name: "Czas.php", "ZaktualizujWynik<suffix>.php".
std::string fileNameOf(const ScriptInfo& info, std::string_view suffix);
// Its path under the server's root: "/Czas.php".
std::string pathOf(const ScriptInfo& info, std::string_view suffix);

// Finds the script a request path names.
class ScriptPaths {
public:
    explicit ScriptPaths(std::string_view suffix);
    const ScriptInfo* find(const std::string& path) const;

private:
    std::unordered_map<std::string, const ScriptInfo*> byPath_;
};

}  // namespace zorvik::scores
