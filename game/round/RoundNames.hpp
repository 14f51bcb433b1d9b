#pragma once
// Names the round shares with its scene and with other behaviours: objects and templates looked
// up by name, tags, and messages sent or received by name. A typo here is a compile error.
#include <string>
#include <string_view>

namespace zorvik::names {

// Objects of "POZIOM1".
inline constexpr std::string_view kLopata = "Lopata";                   // the shovel, carries the round
inline constexpr std::string_view kZorvik = "Zorvik";                   // the detector head
inline constexpr std::string_view kZorvikSterowanie = "Zorvik STEROWANIE";  // the walked detector
inline constexpr std::string_view kVID = "VID";                         // the reading beside the detector
inline constexpr std::string_view kEkwipunekPauza = "Ekwipunek / Pauza";  // the control of the screen
// Buried finds of the scene: "Przedmiot" + number + " (1)"; the extra ones "Dodatkowy" + batch + clone.
inline constexpr std::string_view kPrzedmiot = "Przedmiot", kSceneFindSuffix = " (1)";
inline constexpr std::string_view kDodatkowy = "Dodatkowy";
// The picture resource of each detector head: "Zorvik" + (number + 1).
inline constexpr std::string_view kHeadSprite = "Zorvik";

// Tags.
inline constexpr std::string_view kUkrywaneWEkwipunku = "UkrywaneWEkwipunku";  // hidden while a screen is up
inline constexpr std::string_view kEKWIPUNEK = "EKWIPUNEK";                    // every find picture
inline constexpr std::string_view kNieWykopuj = "NieWykopuj";                  // never dug

// Clones the round removes by name.
inline constexpr std::string_view kTloPrzedmiotuClone = "TloPrzedmiotu(Clone)";
inline constexpr std::string_view kTloClone = "TLO(Clone)";
inline constexpr std::string_view kPauzaTextClone = "Pauza(Text)(Clone)";
inline constexpr std::string_view kOpisClone = "Opis(Clone)";
inline constexpr std::string_view kTloOpisuPrzedmiotuClone = "TloOpisuPrzedmiotu(Clone)";
// A find's count label on the screen: the picture's clone name + "ILOSC".
inline constexpr std::string_view kCountLabelSuffix = "ILOSC";
inline std::string countLabelName(std::string_view pictureName) {
    return std::string(pictureName) + std::string(kCountLabelSuffix);
}

// Scenes the round leaves to.
inline constexpr std::string_view kMenuStartowe = "Menu Startowe";
inline constexpr std::string_view kKoniecGry = "Koniec gry";

// Messages the round controller receives.
inline constexpr std::string_view kUstawJezykMessage1 = "UstawJezykMessage1";
inline constexpr std::string_view kUstawJezykMessage2 = "UstawJezykMessage2";
inline constexpr std::string_view kAkcjaDlaHomeButtonPauza = "AkcjaDlaHomeButtonPauza";
inline constexpr std::string_view kAkcjaDlaHomeButtonPowrot = "AkcjaDlaHomeButtonPowrot";
inline constexpr std::string_view kWyjdzDoMenuZapytanie = "WyjdzDoMenuZapytanie";
inline constexpr std::string_view kWyjdzDoMenu = "WyjdzDoMenu";
inline constexpr std::string_view kZakonczKoniecGry = "ZakonczKoniecGry";
inline constexpr std::string_view kPrzelaczLopate = "PrzelaczLopate";
inline constexpr std::string_view kWYSWIETL = "WYSWIETL";
inline constexpr std::string_view kAktualizujWidocznoscWykrywacza = "AktualizujWidocznoscWykrywacza";
inline constexpr std::string_view kAktualizujWidocznoscMinimapki = "AktualizujWidocznoscMinimapki";
inline constexpr std::string_view kZakopanoZiemie = "ZakopanoZiemie";

// Messages the round sends: to the minimap, and to the overlay canvas.
inline constexpr std::string_view kWklejZnaczekPrzedmiotu = "WklejZnaczekPrzedmiotu";
inline constexpr std::string_view kWklejTlo = "WklejTlo";
inline constexpr std::string_view kWklejTloOpisuPrzedmiotu = "WklejTloOpisuPrzedmiotu";
inline constexpr std::string_view kWklejOpisPrzedmiotu = "WklejOpisPrzedmiotu";
inline constexpr std::string_view kWklejNapisPauza = "WklejNapisPauza";
inline constexpr std::string_view kWklejNapisKoniecGry = "WklejNapisKoniecGry";
inline constexpr std::string_view kWklejPrzyciskKoniecGry = "WklejPrzyciskKoniecGry";

}  // namespace zorvik::names
