/*
 * Holds the plain values that positions, rotations and colours are passed around in, copied freely
 * and without shared state. The vector arithmetic is inline, while the trigonometry behind
 * rotations lives in the source file. Comparisons are exact on each component, with no tolerance
 * for rounding.
 */
#pragma once
// Small value types of the engine: vectors, rotations, colours.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    // Component-wise product, used for scales.
    Vector3 scaled(Vector3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    Vector2 xy() const { return {x, y}; }
};

// A rotation. Euler angles are degrees, applied z first, then x, then y; each read in [0, 360).
struct Quaternion {
    // The defaults are the rotation that turns nothing, which identity() relies on.
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion euler(float ex, float ey, float ez);
    static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }
    static Quaternion axisAngle(Vector3 axis, float degrees);

    Quaternion normalized() const;
    // The angles describe the same rotation but may differ from those given: euler(120, 0, 0)
    // reads back as about (60, 180, 180).
    Vector3 eulerAngles() const;
    // Flipping the vector part inverts only a quaternion of unit length; rotate() depends on this
    // too.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Vector3 rotate(Vector3 v) const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    // q and its negation are the same rotation yet compare unequal.
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

struct Color {
    // Opaque white unless set.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
};

// Angle in [0, 360).
float wrapDegrees(float degrees);

}  // namespace engine
