/*
 * Derives whole numbers from a column's text, so an engine's row has to supply only text().
 */
#include "server/store/Connection.hpp"

#include <charconv>

namespace zorvik::scores {

std::int64_t Row::integer(int column) const {
    const std::optional<std::string_view> value = text(column);
    std::int64_t number = 0;
    // NULL, text that does not begin with a number and a value beyond 64 bits all throw, so no
    // caller mistakes them for 0.
    if (!value || std::from_chars(value->data(), value->data() + value->size(), number).ec != std::errc())
        throw StoreError("column " + std::to_string(column) + " is not a number");
    return number;
}

}  // namespace zorvik::scores
