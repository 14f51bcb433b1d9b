#pragma once
// The round's saved numbers ("DaneFloat"): time, points, and the detector's and head's poses.
// Layout: 0 time, 1 points, 2-3 detector x y, 4-5 detector rotation z w, 6-7 head z w,
// 8-9 detector y x, 10-11 head y x. Depths are not kept: the scene gives them.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Transform;
}

namespace zorvik {

inline constexpr int kShortRoundNumbers = 6, kFullRoundNumbers = 12;
// The longest round the menu offers, seconds, with the round's extra fifth of a second.
inline constexpr float kLongestRoundSeconds = 20 * 60 + 0.2f;

// A stored float read as a whole number (a count, points): finite and within an int, else
// nothing, with a warning that names `what`. A cast of anything else would be undefined.
std::optional<int> restoredWhole(float value, std::string_view what);
// A stored time left in a round: finite and up to the longest round, below zero read as zero
// (a round that ran out is never restored as a new one); else nothing, warned.
std::optional<float> restoredTime(float seconds);

// The world poses a save keeps: the detector's place and rotation, the head's rotation.
struct SavedPoses {
    engine::Vector3 detectorAt;
    engine::Quaternion detector, head;
};

SavedPoses posesOf(const engine::Transform& detector, const engine::Transform& head);

std::vector<float> packRoundNumbers(float time, int points, const SavedPoses& poses);
std::vector<float> packRoundNumbers(float time, int points, const engine::Transform& detector,
                                    const engine::Transform& head);

// Puts the poses back. Six numbers give the detector's x, y and the z, w of its rotation (its x,
// y kept); twelve give both rotations in full. A shorter list cannot come from a save and leaves
// the poses alone, as does one between the two forms beyond its first six numbers. Poses with a
// number that is not finite are left alone too, with a warning.
void restoreRoundPoses(const std::vector<float>& numbers, engine::Transform& detector, engine::Transform& head);

}  // namespace zorvik
