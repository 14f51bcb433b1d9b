/*
 * Pure calculations that touch no settings or scene objects: callers pass in values and lists and
 * store or show the results themselves. Counts and names belong together by index, and both
 * countsForNames and sellFrom keep that pairing. The sold figure from sellFrom and a price from
 * salePrice are the two inputs saleTotal takes. The grid and camera functions stand apart from the
 * selling.
 */
#include "game/menu/inventory/InventoryRules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/storage/Rounding.hpp"

namespace zorvik {
namespace {

constexpr float kTop = 4.8f, kLeft = -9.45f, kRowStep = 1.5f, kColumnStep = 1.95f;
constexpr int kPerColumn = 8;

// The screen fit's camera sizes for which the open panel gets its own margin.
struct Margin {
    float size, extra;
};
constexpr Margin kMargins[] = {{6.7f, 0.0f}, {7.75f, 0.5f}, {8.56f, 0.75f}};
constexpr float kOtherMargin = 1.3f;
constexpr float kSizeTolerance = 0.005f;

}  // namespace

std::int16_t salePrice(std::int16_t value, float multiplier) {
    const double rounded = roundHalfToEven(float(value) * multiplier);
    using Limits = std::numeric_limits<std::int16_t>;
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(rounded)) return 0;
    return static_cast<std::int16_t>(std::clamp(rounded, double(Limits::min()), double(Limits::max())));
}

engine::Vector2 menuGridOffset(int index) {
    // Index 10 gives column 1, row 2: x -7.5, y 1.8.
    return {kLeft + kColumnStep * float(index / kPerColumn), kTop - kRowStep * float(index % kPerColumn)};
}

float openPanelCameraSize(float outside) {
    // An outside size of 6.05 gives 7.75, matches the second margin and returns 8.25; 5.5 gives
    // 7.2, matches none and returns 8.5.
    const float size = outside - 5.0f + 6.7f;
    for (Margin m : kMargins)
        if (std::fabs(size - m.size) <= kSizeTolerance) return size + m.extra;
    return size + kOtherMargin;
}

std::vector<int> countsForNames(const std::vector<float>& stored, std::size_t names) {
    std::vector<int> counts(names, 1);
    using Limits = std::numeric_limits<int>;
    for (std::size_t i = 0; i < names && i < stored.size(); ++i) {
        const float c = stored[i];
        if (std::isnan(c)) continue;
        // Clamped in double because float cannot hold the largest int exactly and would round it
        // up out of range. 2.9 becomes 2, 0.4 becomes 1.
        counts[i] = static_cast<int>(std::clamp(double(std::trunc(c)), 1.0, double(Limits::max())));
    }
    return counts;
}

SaleOutcome sellFrom(MenuInventory& inventory, std::string_view name, bool all) {
    auto at = std::find(inventory.names.begin(), inventory.names.end(), name);
    if (at == inventory.names.end()) return {};
    const auto i = std::size_t(at - inventory.names.begin());
    // Padding comes before the reference below is taken: it makes index i valid, and a later
    // resize could leave the reference dangling.
    if (inventory.counts.size() < inventory.names.size()) inventory.counts.resize(inventory.names.size(), 1);
    int& count = inventory.counts[i];
    if (count > 1 && !all) {
        --count;
        return {true, false, 1, count};
    }
    // Copied out before the erase ends the reference; a count of 0 or less still sells as one
    // piece.
    const int sold = std::max(count, 1);
    inventory.names.erase(at);
    inventory.counts.erase(inventory.counts.begin() + std::ptrdiff_t(i));
    return {true, true, sold, 0};
}

std::int64_t saleTotal(int sold, std::int16_t price) { return std::int64_t(sold) * std::int64_t(price); }

}  // namespace zorvik
