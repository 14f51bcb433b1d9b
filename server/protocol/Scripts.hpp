#pragma once
// The eight scripts the game calls. Six are protected: their address is the base name, the
// configured suffix and ".php"; an address without the right suffix does not exist.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvik::scores {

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
    std::string_view baseName;
    bool isProtected;
    bool isPost;
};

inline constexpr std::array<ScriptInfo, 8> kScripts = {{
    {Script::AdvertChance, "rozneInfo", false, false},
    {Script::Time, "Czas", false, false},
    {Script::UpdateScore, "ZaktualizujWynik", true, true},
    {Script::RegisteredName, "OdczytajDaneDoRejestracji", true, true},
    {Script::CheckName, "SprawdzCzyIstniejeUzytkownik", true, true},
    {Script::Register, "WprowadzDaneDoRejestracji", true, true},
    {Script::BestTen, "OdczytajTopNajlepszychWynikow", true, false},
    {Script::AllPlayers, "OdczytajTopWszystkichNajlepszychWynikow", true, false},
}};

// The path of a script under the server's root: "/Czas.php", "/ZaktualizujWynik<suffix>.php".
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
