/*
 * Compile-time string constants through which other code addresses the overlay canvas and its
 * overlays by text instead of by type. The message constants are spelled exactly like methods of
 * the canvas class, and each copy's constant repeats its template's text with the suffix added, so
 * a rename has to be carried through every matching string.
 */
#pragma once
// The overlay canvas's contract, once: its object, the messages it receives, the templates it
// pastes over the round and the names their copies get (the template's + "(Clone)").
#include <string_view>

namespace zorvik::effects {

inline constexpr std::string_view kCanvasS = "CanvasS";

// Messages to the overlay canvas.
inline constexpr std::string_view kWklejTlo = "WklejTlo";
inline constexpr std::string_view kWklejTloPrzedmiotu = "WklejTloPrzedmiotu";
inline constexpr std::string_view kWklejTloOpisuPrzedmiotu = "WklejTloOpisuPrzedmiotu";
inline constexpr std::string_view kWklejNapisKoniecGry = "WklejNapisKoniecGry";
inline constexpr std::string_view kWklejNapisPauza = "WklejNapisPauza";
inline constexpr std::string_view kWklejOpisPrzedmiotu = "WklejOpisPrzedmiotu";
inline constexpr std::string_view kWklejPrzyciskKoniecGry = "WklejPrzyciskKoniecGry";
// The method of this name takes a std::string, so this message needs a text argument; the other
// paste methods take none.
inline constexpr std::string_view kWklejNapisIloscPrzedmiotu = "WklejNapisIloscPrzedmiotu";
// This notice and the next are routines that run over many frames, and a repeat of one still on
// screen is dropped.
inline constexpr std::string_view kWyswietlInfoOVideoBlad = "WyswietlInfoOVideoBlad";
inline constexpr std::string_view kWyswietlInfoOBledzieOkienkaZgody = "WyswietlInfoOBledzieOkienkaZgody";

// Templates it pastes, and their copies.
inline constexpr std::string_view kTLO = "TLO";
inline constexpr std::string_view kTLOClone = "TLO(Clone)";
inline constexpr std::string_view kTloPrzedmiotu = "TloPrzedmiotu";
inline constexpr std::string_view kTloPrzedmiotuClone = "TloPrzedmiotu(Clone)";
inline constexpr std::string_view kTloOpisuPrzedmiotu = "TloOpisuPrzedmiotu";
inline constexpr std::string_view kTloOpisuPrzedmiotuClone = "TloOpisuPrzedmiotu(Clone)";
inline constexpr std::string_view kKoniecGryText = "KoniecGry(Text)";
// The suffix is appended to the whole template name, so "KoniecGry(Text)" keeps its own brackets
// and ends with two bracketed parts.
inline constexpr std::string_view kKoniecGryTextClone = "KoniecGry(Text)(Clone)";
inline constexpr std::string_view kPauzaText = "Pauza(Text)";
inline constexpr std::string_view kPauzaTextClone = "Pauza(Text)(Clone)";
inline constexpr std::string_view kOpis = "Opis";
inline constexpr std::string_view kOpisClone = "Opis(Clone)";
inline constexpr std::string_view kNapisIloscPrzedmiotu = "NapisIloscPrzedmiotu";
inline constexpr std::string_view kPrzyciskKoniecGry = "PrzyciskKoniecGry";
inline constexpr std::string_view kPrzyciskKoniecGryClone = "PrzyciskKoniecGry(Clone)";

}  // namespace zorvik::effects
