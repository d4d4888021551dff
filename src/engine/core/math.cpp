/*
 * Scalar, vector and rotation helpers that give a defined result where plain arithmetic would
 * divide by zero or leave a function's domain. Vectors too short to have a direction become zero
 * in `Direction`, and the angle and rotation functions build on that. Conversions to `int` all end
 * in `TruncateToInt`, and clamped interpolations pass a limited `t` to their unclamped forms. The
 * functions keep no state.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/noise.hpp>
#include <limits>

namespace Engine::Math {
namespace {

constexpr float TINY_LENGTH = 1e-5f;

template <class Vector>
Vector Direction(Vector v) {
    const float length = glm::length(v);
    return length > TINY_LENGTH ? v / length : Vector(0);
}

// One added turn is enough because the callers pass arctangents, within -180..180 degrees: -90
// becomes 270, while -0.00005 becomes 0.
float WrapDegrees(float radians) {
    // Rounding noise just below 0 would otherwise read as 360.
    constexpr float NOISE = 1e-4f;
    const float degrees = radians * RAD_TO_DEG;
    return degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

// Works for a falling range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: `t` = 0.25 gives 0.0625 * 2.5, about 0.156 of the way.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so 0 equals nothing but 0.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // `floor` rather than truncation carries negatives up: -30 in 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With a length of 3, the value 4 has passed the end by 1 and comes back to 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to `int` is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so only the conversion has to saturate.
    return TruncateToInt(static_cast<double>(a) + b);
}

Vector2 Normalize(Vector2 v) {
    return Direction(v);
}

Vector3 Normalize(Vector3 v) {
    return Direction(v);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, where the second test would let a
    // division by zero through.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    // A zero normal stays zero, and `v` then comes back unchanged.
    normal = Normalize(normal);
    return v - normal * glm::dot(v, normal);
}

// The C library's double functions agree on x86-64 and arm64, and so do their results rounded to float.
float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Acos(float value) {
    return static_cast<float>(std::acos(static_cast<double>(value)));
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the quotient just past 1, where the arccosine is NaN; hence the clamp.
    return lengths < 1e-15f ? 0 : Acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product gives the sign: from `FORWARD` to `RIGHT` about `UP` is +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 angles) {
    // A quaternion product applies its rightmost factor first.
    return AngleAxis(angles.y, UP) * AngleAxis(angles.x, RIGHT) * AngleAxis(angles.z, FORWARD);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where +z ends up, and its horizontal length is the cosine of the pitch. That is
    // never negative, so pitch stays within 90 degrees of level.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = Atan2(-m[2].y, cosPitch);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (cosPitch < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(Atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(Atan2(m[2].x, m[2].z)), WrapDegrees(Atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalize(axis);
    return axis == ZERO ? IDENTITY : glm::angleAxis(angle * DEG_TO_RAD, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalize(forward);
    if (z == ZERO) return IDENTITY;
    Vector3 x = Normalize(glm::cross(up, z));
    // With `up` parallel to `forward` the cross product vanishes, so a world axis well away from
    // `z` supplies the side direction.
    if (x == ZERO) x = Normalize(ProjectOnPlane(std::abs(z.x) < 0.9f ? RIGHT : FORWARD, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, hence the 2 below.
    const float alignment = std::abs(glm::dot(a, b));
    return alignment > 0.999999f ? 0 : 2 * Acos(alignment) * RAD_TO_DEG;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

// As glm::slerp, but with an arccosine that is the same on every processor.
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    float cosine = glm::dot(from, to);
    if (cosine < 0) {
        // Negating turns the blend to the shorter way round without changing the target rotation.
        to = -to;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine divided by below approaches 0, so blend linearly
    // instead.
    if (cosine > 1 - std::numeric_limits<float>::epsilon()) return glm::normalize(from * (1 - t) + to * t);
    const float angle = Acos(cosine);
    return glm::normalize((std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // A step of 30 towards a rotation 90 away gives `t` = 1/3. An angle of 0 must not reach the
    // division.
    return angle <= maxAngle || angle == 0 ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

}  // namespace Engine::Math
