#pragma once
// The language routing's contract, once: the messages its behaviours receive and the tag of the
// texts that follow the chosen language.
#include <string_view>

namespace zorvik::languages {

// To a text element (ObslugaJezykow) or the language loader: show the chosen language's text.
inline constexpr std::string_view kZmienJezykMessage = "ZmienJezykMessage";
inline constexpr std::string_view kUstawTextNaElement = "UstawTextNaElement";
inline constexpr std::string_view kWprowadzOpisPrzedmiotu = "WprowadzOpisPrzedmiotu";
// To the router (PrzetwornikPolecen): every tagged text follows the language.
inline constexpr std::string_view kWyslijZmienJezykMessage = "WyslijZmienJezykMessage";

inline constexpr std::string_view kTextTag = "TEXT";

}  // namespace zorvik::languages
