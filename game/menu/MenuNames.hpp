/*
 * Gathers the strings by which the menu finds scenes, objects, tags and sprites and names its
 * messages, with one helper that builds a label's name. Some constants are aliases of those in the
 * shared headers, so both sides of such a name change together; the others are spelled out here.
 * The compiler cannot check these strings against the scene, so renaming an object there means
 * changing its constant here as well.
 */
#pragma once
// The names the menu shares with its scene, its scripts and the other scenes: the scene, the
// objects looked up by name and the messages by name (the panels: MenuPanelTable.hpp).
#include <string>
#include <string_view>

#include "game/effects/EffectNames.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/shared/SceneNames.hpp"

namespace zorvik::menu {

// The zorvik:: in front is needed: inside this namespace a bare kMenuScene would mean the constant
// being declared.
inline constexpr std::string_view kMenuScene = zorvik::kMenuScene;
inline constexpr std::string_view kRoundScene = zorvik::kRoundScene;

// Objects.
inline constexpr std::string_view kControllerObject = "Funkcje+AktualnaWersja";
// The space and the capitals are part of the name and must match the scene's object.
inline constexpr std::string_view kCameraObject = "Main Camera";
inline constexpr std::string_view kCanvasSObject = effects::kCanvasS;
inline constexpr std::string_view kSalePriceObject = "CenaPrzedmiotu";
inline constexpr std::string_view kSellButtonObject = "SprzedajPrzycisk";
// An alias, so a new value in the effects' header also changes which object the menu looks for.
inline constexpr std::string_view kDescriptionObject = effects::kOpisClone;
// A tag stands for a group of objects, unlike the names above, which are each looked up as one
// object.
inline constexpr std::string_view kTextTag = languages::kTextTag;
inline constexpr std::string_view kInventoryTag = tags::kEkwipunek;
// A count label is named after its picture's clone with this added.
inline constexpr std::string_view kCountLabelSuffix = "ILOSC";
// A picture named "Coin" gives "CoinILOSC". Code that names a label and code that looks it up must
// both use this rule, or the label is not found. The result owns its characters, so it may outlive
// pictureName.
inline std::string countLabelName(std::string_view pictureName) {
    return std::string(pictureName) + std::string(kCountLabelSuffix);
}

// Sprites.
inline constexpr std::string_view kSegmentEmpty = "IkonkaBateriiRozladowana";
inline constexpr std::string_view kSegmentFull = "IkonkaBateriiNaladowana";

// Messages the menu's own object answers or sends.
namespace msg {
// This name and the next two take their text from the shared controller messages; a change of
// spelling belongs there, where the other scenes see it too.
inline constexpr std::string_view kAktualizacjaJezyka = controller::kAktualizacjaJezyka;
inline constexpr std::string_view kWczytajCzas = controller::kWczytajCzas;
inline constexpr std::string_view kBladWczytywaniaCzasu = controller::kBladWczytywaniaCzasu;
// Panels.
inline constexpr std::string_view kOtworzZamknijUstawienia = "OtworzZamknijUstawienia";
// Each message constant is its message's text with a k in front, letter case included. Keeping to
// that in new entries lets a search for the message find its constant.
inline constexpr std::string_view kOtworzZamknijSklep = "OtworzZamknijSklep";
inline constexpr std::string_view kOtworzZamknijWykrywaczeMetali = "OtworzZamknijWykrywaczeMetali";
inline constexpr std::string_view kOtworzZamknijKody = "OtworzZamknijKody";
inline constexpr std::string_view kOtworzZamknijStatystyki = "OtworzZamknijStatystyki";
inline constexpr std::string_view kOtworzZamknijRejestracje = "OtworzZamknijRejestracje";
inline constexpr std::string_view kOtworzZamknijWszystkieWyniki = "OtworzZamknijWszystkieWyniki";
inline constexpr std::string_view kOtworzZamknijPrzedmioty = "OtworzZamknijPrzedmioty";
inline constexpr std::string_view kZapytanieSprzedaj = "ZapytanieSprzedaj";
inline constexpr std::string_view kSprzedajWszystkiePrzedmioty = "SprzedajWszystkiePrzedmioty";
inline constexpr std::string_view kZapytanieReset = "ZapytanieReset";
inline constexpr std::string_view kZapytanieWyjdz = "ZapytanieWyjdz";
// Settings.
inline constexpr std::string_view kZmienUstawienieDzwiekuWykrywacza = "ZmienUstawienieDzwiekuWykrywacza";
inline constexpr std::string_view kZmienUstawienieWibracjiWykrywacza = "ZmienUstawienieWibracjiWykrywacza";
inline constexpr std::string_view kZmienUstawienieZapytaniaPrzedWyjsciem = "ZmienUstawienieZapytaniaPrzedWyjsciem";
inline constexpr std::string_view kZmienUstawienieMinimapki = "ZmienUstawienieMinimapki";
inline constexpr std::string_view kZmienUstawienieJoySticka = "ZmienUstawienieJoySticka";
inline constexpr std::string_view kZmienUstawienieAutomatycznegoSzukania = "ZmienUstawienieAutomatycznegoSzukania";
inline constexpr std::string_view kZmienJezyk = "ZmienJezyk";
// Some names here begin with another whole name: ZmienJezykOLD with ZmienJezyk, WyjdzCZ with
// Wyjdz, URL3 with URL. They have to be compared as whole strings, since a test of the beginning
// would mix them up.
inline constexpr std::string_view kZmienJezykOLD = "ZmienJezykOLD";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kWlaczSamouczekPonownie = "WlaczSamouczekPonownie";
inline constexpr std::string_view kWyjdz = "Wyjdz";
inline constexpr std::string_view kWyjdzCZ = "WyjdzCZ";
inline constexpr std::string_view kURL = "URL";
inline constexpr std::string_view kURL3 = "URL3";
inline constexpr std::string_view kTAJNE = "TAJNE";
inline constexpr std::string_view kUstawMozliweWykonaniePauzy = "UstawMozliweWykonaniePauzy";
inline constexpr std::string_view kZaladujPOZIOM1 = "ZaladujPOZIOM1";
// Shop.
inline constexpr std::string_view kKup1 = "Kup1";
// The digit belongs to the name, so Kup1, Kup2 and Kup3 are three separate messages, each needing
// its own handler entry.
inline constexpr std::string_view kKup2 = "Kup2";
inline constexpr std::string_view kKup3 = "Kup3";
inline constexpr std::string_view kKupW = "KupW";
inline constexpr std::string_view kWybierzW = "WybierzW";
inline constexpr std::string_view kZmienCzasTrwania = "ZmienCzasTrwania";
inline constexpr std::string_view kZmienTLO = "ZmienTLO";
// Videos, the house advert, the sell button and the support behaviour.
inline constexpr std::string_view kObejrzyjVideo = "ObejrzyjVideo";
inline constexpr std::string_view kWyjdzZMojejAutorskiejReklamy = "WyjdzZMojejAutorskiejReklamy";
inline constexpr std::string_view kOtworzWSklepieMojaAutorskaReklame = "OtworzWSklepieMojaAutorskaReklame";
inline constexpr std::string_view kZmienZgodeReklamSpersonalizowanych = "ZmienZgodeReklamSpersonalizowanych";
inline constexpr std::string_view kZwrotInformacjiOBledzieZaladowaniaOkienkaZgody =
    "ZwrotInformacjiOBledzieZaladowaniaOkienkaZgody";
// Unlike its neighbours this one is an alias, and its text is set in the controller messages.
inline constexpr std::string_view kUstawSzanseNaMojaReklame = controller::kUstawSzanseNaMojaReklame;
inline constexpr std::string_view kVZal = "VZal";
inline constexpr std::string_view kVOtw = "VOtw";
// The message only; the button's object has the longer name held in kSellButtonObject.
inline constexpr std::string_view kSprzedaj = "Sprzedaj";
}  // namespace msg

}  // namespace zorvik::menu
