#pragma once
// Numbers read from the command line and from scripts: the whole text must be the number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik::app {

// Decimal digits with an optional leading minus; nothing else, not even spaces.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<std::uint64_t> parseUnsigned(std::string_view text);
// A finite decimal ("2.5", "-3", "1e-3"); infinities and NaN are refused.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace zorvik::app
