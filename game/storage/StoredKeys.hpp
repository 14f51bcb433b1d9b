#pragma once
// Every key the game keeps in StoredSettings, once: its name, its kind and its first value.
// Names are case-sensitive and spelled exactly as here ("wczytaj" small, "USER" capitals).
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class StoredSettings;
}

namespace zorvik {

// Player switches, "ON" / "OFF".
inline constexpr std::string_view kWychodzenie = "Wychodzenie";
inline constexpr std::string_view kDzwiekWykrywacza = "DzwiekWykrywacza";
inline constexpr std::string_view kWibracjeWykrywacza = "WibracjeWykrywacza";
inline constexpr std::string_view kMinimapka = "Minimapka";
inline constexpr std::string_view kJoyStick = "JoyStick";
inline constexpr std::string_view kAutomatyczneSzukanie = "AutomatyczneSzukanie";

// Round length in minutes and background choice.
inline constexpr std::string_view kCzasTrwania = "CzasTrwania";
inline constexpr std::string_view kOstatnioUstawionyCzasTrwaniaRundy = "OstatnioUstawionyCzasTrwaniaRundy";
inline constexpr std::string_view kWybraneTlo = "WybraneTlo";

// Economy: money is a text (see Money.hpp), levels and the chosen detector are integers.
inline constexpr std::string_view kPieniadze = "Pieniadze";
inline constexpr std::string_view kWykrywanie = "Wykrywanie";
inline constexpr std::string_view kSuper = "Super";
inline constexpr std::string_view kUlepszenieCzasuLadowania = "UlepszenieCzasuLadowania";
inline constexpr std::string_view kWybranyWykrywacz = "WybranyWykrywacz";
// Followed by the detector number 0..4 in decimal; see unlockedDetectorKey().
inline constexpr std::string_view kOdblokowanyWykrywacz = "OdblokowanyWykrywacz";
inline constexpr int kDetectorCount = 5;

// Battery charge, times in seconds.
inline constexpr std::string_view kPierwszyRazWGrze = "PierwszyRazWGrze";
inline constexpr std::string_view kOstatniCzas = "OstatniCzas";
inline constexpr std::string_view kOstatniCzasWyjscia = "OstatniCzasWyjscia";
inline constexpr std::string_view kZmniejszBaterie = "ZmniejszBaterie";

// Scores and the best score's check value.
inline constexpr std::string_view kPunkty = "Punkty";
inline constexpr std::string_view kNajlepszyWynik = "NajlepszyWynik";
inline constexpr std::string_view kTest = "Test";

// Round hand-over and the saved round.
inline constexpr std::string_view kWczytaj = "wczytaj";
inline constexpr std::string_view kZapisano = "zapisano";

// Array record names; each is stored under its name + "T" (ArrayRecords.hpp).
inline constexpr std::string_view kEkwipunek = "Ekwipunek";
inline constexpr std::string_view kIlosciPrzedmiotowWEkwipunku = "IlosciPrzedmiotowWEkwipunku";
inline constexpr std::string_view kWykopaneZiemieX = "WykopaneZiemieX";
inline constexpr std::string_view kWykopaneZiemieY = "WykopaneZiemieY";
inline constexpr std::string_view kPozycjeWykopaneX = "PozycjeWykopaneX";
inline constexpr std::string_view kPozycjeWykopaneY = "PozycjeWykopaneY";
inline constexpr std::string_view kDaneFloat = "DaneFloat";
inline constexpr std::string_view kEkwipunekWMenu = "EkwipunekWMenu";
inline constexpr std::string_view kIlosciPrzedmiotowWEkwipunkuWMenu = "IlosciPrzedmiotowWEkwipunkuWMenu";

// Language, tutorial, rating, support.
inline constexpr std::string_view kWybranyJezyk = "WybranyJezyk";
inline constexpr std::string_view kPowitanie = "POWITANIE";
inline constexpr std::string_view kOcenione = "Ocenione";
inline constexpr std::string_view kUser = "USER";
inline constexpr std::string_view kNagrodaFTP = "NagrodaFTP";

// Our own: a gift code this device has claimed on the server (the claimed file's name in the
// codes folder) until the claimed file is deleted, and "T" once its amount is in the money.
inline constexpr std::string_view kGiftCodeClaim = "GiftCodeClaim";
inline constexpr std::string_view kGiftCodeClaimPaid = "GiftCodeClaimPaid";

// Read for the support data, never written by this game.
inline constexpr std::string_view kZarobionePieniadze = "ZarobionePieniadze";
inline constexpr std::string_view kWersja = "wersja";

// "OdblokowanyWykrywacz" + n.
std::string unlockedDetectorKey(int detector);

enum class KeyKind { Int, Text, ArrayRecord };  // an array record is stored as a text

// Who writes a key's first value while the key is missing.
enum class FirstWriter {
    Nobody,          // readers get the absent value
    MenuStart,       // the menu start-up, from the fixed value below
    BootScene,       // the boot scene, from the system language ("WybranyJezyk"; the menu too if still absent)
    BatterySetUp,    // the battery set-up, from the fixed value below
    BestScoreCheck,  // the check at menu creation computes it
    SupportStart,    // the support behaviour's start builds the installation label
};

struct StoredKey {
    std::string_view name;  // the stored key, records with their "T"
    KeyKind kind;
    FirstWriter firstWriter;
    // The fixed first value; monostate where the writer computes it or nobody writes one.
    std::variant<std::monostate, int, std::string_view> firstValue;
};

// The whole registry, in the order of its tables.
std::span<const StoredKey> storedKeys();

// Writes every fixed menu-start value whose key is missing; a stored value is never overwritten.
// Does not save.
void writeMissingDefaults(engine::StoredSettings& settings);

}  // namespace zorvik
