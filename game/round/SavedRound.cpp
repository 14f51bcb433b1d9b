#include "game/round/SavedRound.hpp"

#include "engine/core/Transform.hpp"

namespace zorvik {

SavedPoses posesOf(const engine::Transform& detector, const engine::Transform& head) {
    return {detector.position(), detector.rotation(), head.rotation()};
}

std::vector<float> packRoundNumbers(float time, int points, const SavedPoses& poses) {
    engine::Vector3 p = poses.detectorAt;
    engine::Quaternion d = poses.detector, h = poses.head;
    return {time, float(points), p.x, p.y, d.z, d.w, h.z, h.w, d.y, d.x, h.y, h.x};
}

std::vector<float> packRoundNumbers(float time, int points, const engine::Transform& detector,
                                    const engine::Transform& head) {
    return packRoundNumbers(time, points, posesOf(detector, head));
}

void restoreRoundPoses(const std::vector<float>& n, engine::Transform& detector, engine::Transform& head) {
    if (n.size() < std::size_t(kShortRoundNumbers)) return;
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
    if (full) head.setRotation({n[11], n[10], n[6], n[7]});
}

}  // namespace zorvik
