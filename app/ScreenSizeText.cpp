/*
 * Reads a size such as 720x1280 by splitting it at the first x and parsing both sides as whole
 * numbers.
 */
#include "app/ScreenSizeText.hpp"

#include <cstdint>

#include "common/text/Numbers.hpp"

namespace zorvik::app {

std::optional<engine::ScreenSize> parseScreenSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<std::int64_t> w = text::parseWhole<std::int64_t>(text.substr(0, x));
    std::optional<std::int64_t> h = text::parseWhole<std::int64_t>(text.substr(x + 1));
    // The limits are checked on 64 bits, so the casts to int below cannot cut a side.
    if (!w || !h || *w < 1 || *h < 1 || *w > kLargestScreenSide || *h > kLargestScreenSide) return std::nullopt;
    return engine::ScreenSize{int(*w), int(*h)};
}

}  // namespace zorvik::app
