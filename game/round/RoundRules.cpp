/*
 * Works out the round's numbers, texts and positions from plain values, without touching scene
 * objects or keeping state between calls. Values that may be out of range are brought back into it
 * or replaced by a default, and sums stop at the int limits. The inventory functions treat names
 * and counts as parallel lists, where one index stands for one find.
 */
#include "game/round/RoundRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/round/RoundNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

std::string extraObjectName(int batch, int clone) {
    return std::string(names::kDodatkowy) + std::to_string(batch) + std::to_string(clone);
}

bool isDetectorNumber(int stored) { return stored >= 0 && stored < kDetectorCount; }

int detectorNumber(int stored) { return isDetectorNumber(stored) ? stored : 0; }

// Keeps the low half and reads it as signed: 65537 gives 1 and 40000 gives -25536.
std::int16_t lowSixteenBits(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

int limitReading(int reading) { return std::clamp(reading, 1, 150); }

std::string clockText(float seconds) {
    // The last frame of a round may take the time a little below zero.
    constexpr float kLargest = 99999 * 60 + 59;  // "99999:59", exact in a float
    // NaN is caught first because clamp would let it through, and turning it into an int is
    // undefined. A time of 125.9 ends up as "2:05".
    seconds = std::isnan(seconds) ? kLargest : std::clamp(seconds, 0.0f, kLargest);
    int minutes = int(std::floor(seconds / 60.0f));
    int rest = int(std::floor(seconds - float(minutes) * 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
    return text;
}

int addedPoints(int points, int added) {
    // Summed in 64 bits, so the addition cannot overflow before it is clamped.
    const std::int64_t sum = std::int64_t(points) + added;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int detectionBatches(int stored) {
    constexpr int kBatchesPerLevel = 10;
    // The limit is tested by division, so the product always fits an int; level 3 gives 30
    // batches.
    if (stored >= 0 && stored <= std::numeric_limits<int>::max() / kBatchesPerLevel) return stored * kBatchesPerLevel;
    engine::Log::warning("Stored detection level " + std::to_string(stored) + " is out of range; no extra finds");
    return 0;
}

std::string pointsAddedText(int points) {
    return points < 0 ? std::to_string(points) : "+" + std::to_string(points);
}

engine::Vector2 randomFieldPoint() {
    float x = engine::Random::range(-255.0f, 455.0f);
    float y = engine::Random::range(-325.0f, 425.0f);
    return {x, y};
}

// The middle of the field, (100, 50), lands on (0, 0); the field's right edge, x = 455, on about
// 203.
engine::Vector2 minimapPoint(float x, float y) { return {(x - 100.0f) / 1.75f, (y - 50.0f) / 1.85f}; }

std::vector<engine::Vector2> inventoryGrid(int count, bool roundOver, engine::Vector2 viewHalf) {
    // Room left of the first picture for its count label and the picture's own half.
    constexpr float kLeftRoom = 1.6f;
    // Columns reach lower only in a view taller than it is wide: half sizes 5 by 10 give -9.5.
    const float bottom = viewHalf.y > viewHalf.x ? -std::max(7.0f, viewHalf.y - 0.5f) : -7.0f;
    std::vector<engine::Vector2> out;
    float x = std::max(-9.45f, -viewHalf.x + kLeftRoom), y = roundOver ? 4.8f : 3.3f;
    for (int i = 0; i < count; ++i) {
        out.push_back({x, y});
        y -= 1.5f;
        // Later columns start at 4.8 whatever the first one did. With the bottom at -7 they hold 8
        // pictures, while a first column starting at 3.3 holds 7.
        if (!(y > bottom)) {
            y = 4.8f;
            x += 1.93f;
        }
    }
    return out;
}

namespace {

// Counts stop at the int range's end rather than wrap round to negative.
int addCounts(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only a positive b can overflow upwards, so its sign tells which limit was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace

void addFind(std::vector<std::string>& names, std::vector<int>& counts, const std::string& name) {
    bool found = false;
    for (std::size_t i = 0; i < names.size() && i < counts.size(); ++i)
        if (names[i] == name) {
            // The loop runs on after a match, so a name listed twice is raised in both places.
            counts[i] = addCounts(counts[i], 1);
            found = true;
        }
    if (!found) {
        names.push_back(name);
        counts.push_back(1);
    }
}

// Each list of counts must be as long as its names, since it is indexed without a check. Merging
// a:3, b:1 into a:2 gives a:5, b:1.
void mergeFinds(Finds& menu, const Finds& round) {
    for (std::size_t r = 0; r < round.names.size(); ++r) {
        bool matched = false;
        for (std::size_t m = 0; m < menu.names.size(); ++m)
            if (menu.names[m] == round.names[r]) {
                menu.counts[m] = addCounts(menu.counts[m], round.counts[r]);
                matched = true;
            }
        if (!matched) {
            menu.names.push_back(round.names[r]);
            menu.counts.push_back(round.counts[r]);
        }
    }
}

}  // namespace zorvik
