/*
 * Turns the store and the device facts into the plain text of a support upload. supportDataFile
 * walks a fixed table of labels and keys, reads the values with the getter named in the row, and
 * appends the report; deviceReport produces that report beforehand. DialogScript sends it to
 * WyslijPlik, which keeps it until an upload is built. Both functions only read their arguments
 * and keep no state.
 */
#include "game/support/SupportDataFile.hpp"

#include <array>
#include <string_view>

#include "engine/settings/StoredSettings.hpp"

namespace zorvik {
namespace {

// Selects the getter for a row. Array records are stored as texts, so they are listed as Text.
enum class Kind { Text, Int };

// The label is printed as it stands, with its own colon and blank; the key is the exact stored
// name. The two may differ: "Najlepszy wynik: " reads "NajlepszyWynik".
struct Line {
    std::string_view label, key;
    Kind kind;
};

// Row order is line order in the file. The size has to follow the number of rows: one row too many
// does not compile, and one too few leaves an empty entry that adds a line without a label. Keys
// are literals here, so a name or kind changed in StoredKeys must be changed in this table too.
constexpr std::array<Line, 38> kLines{{
    {"USER: ", "USER", Kind::Text},
    {"wersja(Stare): ", "wersja", Kind::Text},
    {"WybranyJezyk: ", "WybranyJezyk", Kind::Int},
    {"WibracjeWykrywacza: ", "WibracjeWykrywacza", Kind::Text},
    {"DzwiekWykrywacza: ", "DzwiekWykrywacza", Kind::Text},
    {"Wychodzenie: ", "Wychodzenie", Kind::Text},
    {"zapisano: ", "zapisano", Kind::Text},
    {"Pieniadze: ", "Pieniadze", Kind::Text},
    {"CzasTrwania: ", "CzasTrwania", Kind::Int},
    {"Najlepszy wynik: ", "NajlepszyWynik", Kind::Int},
    {"Test(sprawdzenieLegalnosciWyniku): ", "Test", Kind::Int},
    {"ZarobionePieniadze: ", "ZarobionePieniadze", Kind::Int},
    {"Super(Przyspieszone szukanie): ", "Super", Kind::Int},
    {"Wykrywanie: ", "Wykrywanie", Kind::Int},
    {"wczytaj: ", "wczytaj", Kind::Text},
    {"NagrodaFTP: ", "NagrodaFTP", Kind::Text},
    {"Ekwipunek (Tablica): ", "EkwipunekT", Kind::Text},
    {"WykopaneZiemieX (Tablica): ", "WykopaneZiemieXT", Kind::Text},
    {"WykopaneZiemieY (Tablica): ", "WykopaneZiemieYT", Kind::Text},
    {"DaneFloat (Tablica): ", "DaneFloatT", Kind::Text},
    {"EkwipunekWMenu (Tablica): ", "EkwipunekWMenuT", Kind::Text},
    {"IlosciPrzedmiotowWEkwipunkuWMenu (Tablica): ", "IlosciPrzedmiotowWEkwipunkuWMenuT", Kind::Text},
    {"Ocenione: ", "Ocenione", Kind::Text},
    {"WybraneTlo: ", "WybraneTlo", Kind::Int},
    {"Minimapka: ", "Minimapka", Kind::Text},
    {"JoyStick: ", "JoyStick", Kind::Text},
    {"AutomatyczneSzukanie: ", "AutomatyczneSzukanie", Kind::Text},
    {"WybranyWykrywacz: ", "WybranyWykrywacz", Kind::Int},
    {"OdblokowanyWykrywacz0: ", "OdblokowanyWykrywacz0", Kind::Text},
    {"OdblokowanyWykrywacz1: ", "OdblokowanyWykrywacz1", Kind::Text},
    {"OdblokowanyWykrywacz2: ", "OdblokowanyWykrywacz2", Kind::Text},
    {"OdblokowanyWykrywacz3: ", "OdblokowanyWykrywacz3", Kind::Text},
    {"OdblokowanyWykrywacz4: ", "OdblokowanyWykrywacz4", Kind::Text},
    {"POWITANIE: ", "POWITANIE", Kind::Text},
    {"OstatniCzas: ", "OstatniCzas", Kind::Int},
    {"OstatniCzasWyjscia: ", "OstatniCzasWyjscia", Kind::Int},
    {"PierwszyRazWGrze: ", "PierwszyRazWGrze", Kind::Text},
    {"ZmniejszBaterie: ", "ZmniejszBaterie", Kind::Text},
}};

}  // namespace

// A row gives its line whether or not the key is stored, so the layout does not depend on the
// player's progress. With 10 stored under "CzasTrwania" the line reads "CzasTrwania: 10".
std::string supportDataFile(const engine::StoredSettings& s, const std::string& report) {
    std::string out = "\tZapis danych z aplikacji Zorvik\n";
    for (const Line& line : kLines) {
        const std::string key(line.key);
        out += std::string(line.label) + (line.kind == Kind::Int ? std::to_string(s.getInt(key)) : s.getString(key));
        out += '\n';
    }
    out += "\tInformacje o urządzeniu użytkownika:\t\n";
    // No line break is added, because deviceReport ends with one. An empty report leaves the
    // heading as the last line.
    return out + report;
}

std::string deviceReport(const engine::DeviceFacts& f, const std::string& deviceKind, const std::string& language) {
    // The same three-way split as in deviceKindLetter: an empty kind is unknown, and anything that
    // is neither empty nor "Desktop" counts as mobile.
    const std::string kind = deviceKind == "Desktop" ? "Desktop" : deviceKind.empty() ? "Unknown" : "Mobile";
    return "\tInfo:\nOS: " + f.operatingSystem + "\nRAM memory: " + std::to_string(f.memoryMegabytes) +
           " MB\nCPU: " + f.processor + "\nCPU(MHz): " + std::to_string(f.processorMegahertz) +
           "MHz\nCPU(cores): " + std::to_string(f.processorCores) + "\nGraphics: " + f.graphics +
           "\nGraphics memory: " + std::to_string(f.graphicsMemoryMegabytes) + " MB\nVibration: " +
           (f.canVibrate ? "Yes" : "No") + "\nDevice: " + kind + "\nLanguage: " + language + "\n";
}

}  // namespace zorvik
