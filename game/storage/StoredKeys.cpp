/*
 * Holds the table of stored keys and fills in first values from it. Each row joins a key to its
 * kind, its first writer and the value to write, if that is fixed. writeMissingDefaults walks the
 * rows, picks those marked MenuStart whose key is absent and hands them to writeFirstValue, which
 * chooses the setter by the type the row holds. The table is constant, so the only state changed
 * is the settings object passed in.
 */
#include "game/storage/StoredKeys.hpp"

#include <array>

#include "engine/settings/StoredSettings.hpp"

namespace zorvik {
namespace {

using enum KeyKind;
using enum FirstWriter;
using std::monostate;

// The rows marked MenuStart and BatterySetUp carry a value; the others hold monostate. Array
// records are spelled with their "T" because the table lists keys as stored, while the header's
// constants lack it. The detector rows must match what unlockedDetectorKey builds and
// kDetectorCount: 0 starts unlocked, 1 to 4 locked.
constexpr std::array kRegistry = {
    // Player switches.
    StoredKey{kWychodzenie, Text, MenuStart, std::string_view("ON")},
    StoredKey{kDzwiekWykrywacza, Text, MenuStart, std::string_view("ON")},
    StoredKey{kWibracjeWykrywacza, Text, MenuStart, std::string_view("OFF")},
    StoredKey{kMinimapka, Text, MenuStart, std::string_view("ON")},
    StoredKey{kJoyStick, Text, MenuStart, std::string_view("OFF")},
    StoredKey{kAutomatyczneSzukanie, Text, MenuStart, std::string_view("OFF")},
    // Round length and background.
    StoredKey{kCzasTrwania, Int, MenuStart, 10},
    StoredKey{kOstatnioUstawionyCzasTrwaniaRundy, Int, Nobody, monostate{}},
    StoredKey{kWybraneTlo, Int, Nobody, monostate{}},
    // Economy.
    StoredKey{kPieniadze, Text, MenuStart, std::string_view("0")},
    StoredKey{kWykrywanie, Int, Nobody, monostate{}},
    StoredKey{kSuper, Int, Nobody, monostate{}},
    StoredKey{kUlepszenieCzasuLadowania, Int, Nobody, monostate{}},
    StoredKey{kWybranyWykrywacz, Int, MenuStart, 0},
    StoredKey{"OdblokowanyWykrywacz0", Text, MenuStart, std::string_view("T")},
    StoredKey{"OdblokowanyWykrywacz1", Text, MenuStart, std::string_view("N")},
    StoredKey{"OdblokowanyWykrywacz2", Text, MenuStart, std::string_view("N")},
    StoredKey{"OdblokowanyWykrywacz3", Text, MenuStart, std::string_view("N")},
    StoredKey{"OdblokowanyWykrywacz4", Text, MenuStart, std::string_view("N")},
    // Battery charge.
    StoredKey{kPierwszyRazWGrze, Text, BatterySetUp, std::string_view("N")},
    StoredKey{kOstatniCzas, Int, Nobody, monostate{}},
    StoredKey{kOstatniCzasWyjscia, Int, Nobody, monostate{}},
    StoredKey{kZmniejszBaterie, Text, Nobody, monostate{}},
    // Scores.
    StoredKey{kPunkty, Int, Nobody, monostate{}},
    StoredKey{kNajlepszyWynik, Int, Nobody, monostate{}},
    StoredKey{kTest, Int, BestScoreCheck, monostate{}},
    // Round hand-over and the saved round.
    StoredKey{kWczytaj, Text, Nobody, monostate{}},
    StoredKey{kZapisano, Text, Nobody, monostate{}},
    StoredKey{"EkwipunekT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"IlosciPrzedmiotowWEkwipunkuT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"WykopaneZiemieXT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"WykopaneZiemieYT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"PozycjeWykopaneXT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"PozycjeWykopaneYT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"DaneFloatT", ArrayRecord, Nobody, monostate{}},
    // Menu inventory.
    StoredKey{"EkwipunekWMenuT", ArrayRecord, Nobody, monostate{}},
    StoredKey{"IlosciPrzedmiotowWEkwipunkuWMenuT", ArrayRecord, Nobody, monostate{}},
    // Language, tutorial, rating, support.
    StoredKey{kWybranyJezyk, Int, BootScene, monostate{}},
    StoredKey{kPowitanie, Text, Nobody, monostate{}},
    StoredKey{kOcenione, Text, Nobody, monostate{}},
    StoredKey{kUser, Text, SupportStart, monostate{}},
    StoredKey{kNagrodaFTP, Text, Nobody, monostate{}},
    StoredKey{kGiftCodeClaim, Text, Nobody, monostate{}},
    StoredKey{kGiftCodeClaimPaid, Text, Nobody, monostate{}},
    // Only copied into the support data.
    StoredKey{kZarobionePieniadze, Int, Nobody, monostate{}},
    StoredKey{kWersja, Text, Nobody, monostate{}},
};

void writeFirstValue(engine::StoredSettings& settings, const StoredKey& key) {
    // get_if gives null when the variant holds another type, so a monostate row passes both tests
    // and writes nothing. The test is on the pointer, not on the number, so a first value of 0 is
    // written too.
    if (const int* number = std::get_if<int>(&key.firstValue))
        settings.setInt(key.name, *number);
    else if (const std::string_view* text = std::get_if<std::string_view>(&key.firstValue))
        settings.setString(key.name, std::string(*text));
}

}  // namespace

// Detector 3 gives "OdblokowanyWykrywacz3"; the table has rows for 0 to 4.
std::string unlockedDetectorKey(int detector) {
    return std::string(kOdblokowanyWykrywacz) + std::to_string(detector);
}

// The span points into a constant with static storage, so callers may keep it.
std::span<const StoredKey> storedKeys() { return kRegistry; }

void writeMissingDefaults(engine::StoredSettings& settings) {
    // "PierwszyRazWGrze" has a fixed value too, but its writer is BatterySetUp, so this loop
    // leaves it absent.
    for (const StoredKey& key : kRegistry)
        if (key.firstWriter == FirstWriter::MenuStart && !settings.hasKey(key.name)) writeFirstValue(settings, key);
}

}  // namespace zorvik
