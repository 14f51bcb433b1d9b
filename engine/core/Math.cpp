/*
 * Builds rotations from angles, combines them and reads the angles back, in degrees outside and
 * radians inside. The order of turns in euler() is the one eulerAngles() solves for, so the two
 * must change together.
 */
#include "engine/core/Math.hpp"

#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which lies outside
    // the range.
    if (d >= 360.0f) d = 0;
    return d;
}

Quaternion Quaternion::axisAngle(Vector3 axis, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    // Normalizing repairs the length, not the angle, so the axis must be of unit length for the
    // turn to equal `degrees`.
    return Quaternion{axis.x * s, axis.y * s, axis.z * s, std::cos(half)}.normalized();
}

Quaternion Quaternion::euler(float ex, float ey, float ez) {
    Quaternion qx = axisAngle({1, 0, 0}, ex);
    Quaternion qy = axisAngle({0, 1, 0}, ey);
    Quaternion qz = axisAngle({0, 0, 1}, ez);
    // The right-hand factor acts first: z, then x, then y.
    return (qy * qx * qz).normalized();
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 Quaternion::rotate(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0};
    Quaternion r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

// Inverse of euler(): the rotation is Ry * Rx * Rz.
Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // With x at 90 or -90 the y and z turns share one axis, so y takes the whole turn: (90,
        // 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

}  // namespace engine
