#pragma once
// The score server's scripts: their names, whether the name carries the secret suffix, and how
// long the game waits for each.
#include <string>
#include <string_view>

namespace zorvik {

struct BuildSettings;

struct ScoreScript {
    // The file name without ".php"; also the name the log knows the script by.
    std::string_view baseName;
    // Protected scripts are reached under base name + suffix + ".php".
    bool isProtected;
    // A form POST; otherwise a GET.
    bool isForm;
    // Seconds, counted in waits of kPollSeconds.
    float budget;
};

inline constexpr ScoreScript kRozneInfo{"rozneInfo", false, false, 7.0f};
inline constexpr ScoreScript kCzasScript{"Czas", false, false, 10.0f};
inline constexpr ScoreScript kZaktualizujWynik{"ZaktualizujWynik", true, true, 9.0f};
inline constexpr ScoreScript kOdczytajDaneDoRejestracji{"OdczytajDaneDoRejestracji", true, true, 10.0f};
inline constexpr ScoreScript kSprawdzCzyIstniejeUzytkownik{"SprawdzCzyIstniejeUzytkownik", true, true, 10.0f};
inline constexpr ScoreScript kWprowadzDaneDoRejestracji{"WprowadzDaneDoRejestracji", true, true, 10.0f};
inline constexpr ScoreScript kOdczytajTopNajlepszychWynikow{"OdczytajTopNajlepszychWynikow", true, false, 10.0f};
inline constexpr ScoreScript kOdczytajTopWszystkichNajlepszychWynikow{"OdczytajTopWszystkichNajlepszychWynikow", true,
                                                                      false, 20.0f};

// How often a waiting routine looks whether its reply has come.
inline constexpr float kPollSeconds = 0.1f;

// The script's full address under the configured base address and suffix.
std::string scriptAddress(const BuildSettings& settings, const ScoreScript& script);

}  // namespace zorvik
