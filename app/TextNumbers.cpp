#include "app/TextNumbers.hpp"

#include <charconv>

#include "engine/core/DecimalText.hpp"

namespace zorvik::app {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) { return parseWhole<std::int64_t>(text); }

std::optional<std::uint64_t> parseUnsigned(std::string_view text) { return parseWhole<std::uint64_t>(text); }

// A time or a position is always finite: infinities and NaN are refused.
std::optional<double> parseDecimal(std::string_view text) { return engine::parseDecimalDouble(text); }

}  // namespace zorvik::app
