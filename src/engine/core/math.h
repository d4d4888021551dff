#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Space is left-handed with y up; a yaw of 0 faces +z and a positive yaw turns towards +x. Angles are in degrees.
// These types are not zeroed by default: write `Vector3 v{}`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An axis-aligned rectangle, by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The low edges belong to the rectangle, the high ones do not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr Vector3 ZERO{0, 0, 0}, ONE{1, 1, 1}, RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};
inline constexpr Quaternion IDENTITY{1, 0, 0, 0};

/// Unlike `std::clamp`, defined when `min` is above `max` (the lower bound is tested first).
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0, so that a 0/0 progress is an empty gauge.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);
/// `value` wrapped into [0, length); 0 for a length of 0.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

// In radians, and the same to the bit on every processor, which the float functions of the C library are not: its
// arm64 build rounds atan2f, acosf and their kin differently. Whatever plays or saves uses these.
float Atan2(float y, float x);
float Acos(float value);

// The conversions saturate at the ends of `int` and give 0 for NaN. Halves round to even.
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int SaturatingAdd(int a, int b);

// The direction of a vector too short to have one is zero.
Vector2 Normalize(Vector2 v);
Vector3 Normalize(Vector3 v);
inline float SqrLength(Vector2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vector3 v) {
    return glm::dot(v, v);
}
/// `v` laid on the ground plane.
constexpr Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// The angle between two directions, in 0..180; 0 if either is zero.
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The rotation whose +z is `forward`; the identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
float Angle(Quaternion a, Quaternion b);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

/// Smooth noise in 0..1.
float Noise(float x, float y);

}  // namespace Math
}  // namespace Engine
