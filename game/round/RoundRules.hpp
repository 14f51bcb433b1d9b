#pragma once
// Small rules of the round, kept apart from the behaviours so they can be checked on their own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace zorvik {

// Extra buried objects are named by batch and clone: batch 12, clone 3 is "Dodatkowy123".
std::string extraObjectName(int batch, int clone);

// The detector a stored number stands for: the first one for a number no detector has.
int detectorNumber(int stored);
bool isDetectorNumber(int stored);

// A find's value counts by its low 16 bits, read as a signed number.
std::int16_t lowSixteenBits(int value);

// The reading shown for a draw around the target: kept within 1..150.
int limitReading(int reading);

// "9:05" for 545 s: whole minutes and seconds of the remaining time; "0:00" below zero, and a
// time too large to count in whole minutes (not a number included) shows as the largest one.
std::string clockText(float seconds);

// The round's points after a dig or a filled hole adds `added`: kept within the int range, so a
// restored score near its top never overflows.
int addedPoints(int points, int added);

// The batches of ten extra finds a stored detection level gives (ten a level). A level below 0,
// or one whose batches would not fit an int, is refused with a warning: none.
int detectionBatches(int stored);

// "+12" for 12, "+0" for 0, "-5" for -5: the points a dig just added.
std::string pointsAddedText(int points);

// A random place on the field, x drawn first: buried finds lie anywhere in x -255..455 and
// y -325..425, ends included, overlaps allowed.
engine::Vector2 randomFieldPoint();

// Where the minimap shows a field point (the minimap is the field shrunk round (100, 50)).
engine::Vector2 minimapPoint(float x, float y);

// Grid offsets, relative to the camera, of the pictures on the inventory screen: columns top to
// bottom 1.5 apart, then left to right 1.93 apart. The pause form starts its first column lower,
// under its caption, so that column holds seven pictures; every other column holds eight.
// `viewHalf`: the half width and height of the camera's view, world units. On a 16:9 view (the
// reference, 12.44 x 7) and any wider one the grid starts 9.45 left of the camera; a narrower
// view brings the first column in to keep clear of its left edge, and a view taller than wide
// lets the columns run down to its bottom.
inline constexpr engine::Vector2 kReferenceViewHalf{12.44f, 7.0f};
std::vector<engine::Vector2> inventoryGrid(int count, bool roundOver, engine::Vector2 viewHalf = kReferenceViewHalf);

// A list of names with a count each, parallel, as the round and the menu keep their finds.
struct Finds {
    std::vector<std::string> names;
    std::vector<int> counts;
};

// One more of `name`: its count goes up, or it joins the lists with 1.
void addFind(std::vector<std::string>& names, std::vector<int>& counts, const std::string& name);

// Adds the round's finds into the menu's: matching names add their counts, new names append.
void mergeFinds(Finds& menu, const Finds& round);

}  // namespace zorvik
