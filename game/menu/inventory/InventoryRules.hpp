#pragma once
// The menu inventory's small rules: the grid of pictures, the open panel's camera size, the sale
// price and what one sale does to the two parallel lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace zorvik {

// The sale price of one piece: value x multiplier in float, rounded half to even (7 x 1.5 -> 10,
// 5 x 1.5 -> 8), kept within the 16-bit value's range.
std::int16_t salePrice(std::int16_t value, float multiplier);

// Where picture `index` of the open panel sits, relative to the camera: columns of eight from
// y 4.8 down to -5.7, 1.5 apart, from x -9.45 rightwards, 1.95 apart.
engine::Vector2 menuGridOffset(int index);
// How far the first column of pictures with their counts, and the panel's buttons, reach either
// side of the camera: the open panel's view holds at least this much on every shape of screen.
inline constexpr engine::Vector2 kMenuGridHalfExtent{10.6f, 6.4f};

// The camera size of the open panel for the size `outside` the panel: outside + 1.7, with a
// margin that fits the sizes the screen fit chooses (6.7 none, 7.75 +0.5, 8.56 +0.75, else +1.3).
// Sizes are matched within a small tolerance, never by exact float equality.
float openPanelCameraSize(float outside);

// The menu inventory: names with a count each, parallel.
struct MenuInventory {
    std::vector<std::string> names;
    std::vector<int> counts;
};

// Counts as read from their record (floats), made whole and kept at least 1 and within the int
// range, one per name: a missing count reads as 1, counts past the names are dropped.
std::vector<int> countsForNames(const std::vector<float>& stored, std::size_t names);

// What selling did. `sold` pieces left the inventory; `removed` says the entry is gone (its
// picture goes too); `left` is what remains of a kept entry.
struct SaleOutcome {
    bool found = false;
    bool removed = false;
    int sold = 0;
    int left = 0;
};

// Sells one piece of the first entry named `name`, or every piece of it when `all`; the last piece
// always takes the entry with it. An unknown name changes nothing.
SaleOutcome sellFrom(MenuInventory& inventory, std::string_view name, bool all);

// The money a sale brings: sold x price, in 64 bits so it cannot wrap.
std::int64_t saleTotal(int sold, std::int16_t price);

}  // namespace zorvik
