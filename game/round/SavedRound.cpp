/*
 * Turns the round's time, points and poses into a flat list of floats and back. Packing and
 * restoring must agree on the index of every number, while the two `restored` functions check
 * single values and return nothing for one they refuse, so that the caller picks the substitute.
 */
#include "game/round/SavedRound.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace zorvik {
namespace {

// The largest float below 2^31: every float up to it converts to an int.
constexpr float kLargestWhole = 2147483520.0f;

std::string shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// Looks at no more than the first `count` numbers; a shorter list is checked to its end.
bool allFinite(const std::vector<float>& numbers, std::size_t count) {
    for (std::size_t i = 0; i < count && i < numbers.size(); ++i)
        if (!std::isfinite(numbers[i])) return false;
    return true;
}

}  // namespace

std::optional<int> restoredWhole(float value, std::string_view what) {
    // The cast drops any fraction: 12.7 gives 12.
    if (std::isfinite(value) && std::fabs(value) <= kLargestWhole) return int(value);
    engine::Log::warning("The saved " + std::string(what) + " " + shown(value) +
                         " is not a whole number in range; 0 is used");
    return std::nullopt;
}

std::optional<float> restoredTime(float seconds) {
    // The time runs out during a dig's first moments with a long frame: the round is over.
    if (std::isfinite(seconds) && seconds < 0) return 0.0f;
    if (std::isfinite(seconds) && seconds <= kLongestRoundSeconds) return seconds;
    engine::Log::warning("The saved round time " + shown(seconds) +
                         " s is out of range; the round gets its full time");
    return std::nullopt;
}

SavedPoses posesOf(const engine::Transform& detector, const engine::Transform& head) {
    return {detector.position(), detector.rotation(), head.rotation()};
}

std::vector<float> packRoundNumbers(float time, int points, const SavedPoses& poses) {
    engine::Vector3 p = poses.detectorAt;
    engine::Quaternion d = poses.detector, h = poses.head;
    // The first six numbers are the short form by themselves, which is why z and w come before x
    // and y. New numbers can only go at the end.
    return {time, float(points), p.x, p.y, d.z, d.w, h.z, h.w, d.y, d.x, h.y, h.x};
}

std::vector<float> packRoundNumbers(float time, int points, const engine::Transform& detector,
                                    const engine::Transform& head) {
    return packRoundNumbers(time, points, posesOf(detector, head));
}

void restoreRoundPoses(const std::vector<float>& n, engine::Transform& detector, engine::Transform& head) {
    if (n.size() < std::size_t(kShortRoundNumbers)) return;
    // A list of 6 to 11 numbers is checked and used as the short form. The check comes before the
    // first change, so a bad list never leaves a half-restored pose.
    if (!allFinite(n, n.size() >= std::size_t(kFullRoundNumbers) ? kFullRoundNumbers : kShortRoundNumbers)) {
        engine::Log::warning("The saved detector pose has a number that is not finite; the detector stays put");
        return;
    }
    engine::Vector3 p = detector.position();
    detector.setPosition({n[2], n[3], p.z});
    engine::Quaternion d = detector.rotation();
    d.z = n[4];
    d.w = n[5];
    bool full = n.size() >= std::size_t(kFullRoundNumbers);
    if (full) {
        d.y = n[8];
        d.x = n[9];
    }
    // The head turns with the detector, so its world rotation goes in after the detector's.
    detector.setRotation(d);
    // The indices put the packed numbers back in x, y, z, w order.
    if (full) head.setRotation({n[11], n[10], n[6], n[7]});
}

}  // namespace zorvik
