#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/math.h"
#include "foundation/math/math_util.h"

/// Component-wise arithmetic on vectors of 2 to 4 floats or integers.
namespace Quillane::VectorExtensions {

template <glm::length_t N, class T = float>
using Vector = glm::vec<N, T>;

template <glm::length_t N>
Vector<N> Multiply(const Vector<N>& a, const Vector<N>& b) {
    return a * b;
}

/// `MathUtil::DivRem` of each component, so a divisor of 0 is harmless.
template <glm::length_t N>
Vector<N, int> DivRem(const Vector<N, int>& a, const Vector<N, int>& b, Vector<N, int>& remainder) {
    Vector<N, int> quotient{};
    for (glm::length_t axis = 0; axis < N; ++axis) {
        quotient[axis] = MathUtil::DivRem(a[axis], b[axis], remainder[axis]);
    }
    return quotient;
}

template <glm::length_t N>
Vector<N> Divide(const Vector<N>& a, const Vector<N>& b) {
    return a / b;
}

template <glm::length_t N>
Vector<N, int> Divide(const Vector<N, int>& a, const Vector<N, int>& b) {
    Vector<N, int> remainder{};
    return DivRem(a, b, remainder);
}

/// Each remainder has the sign of `a`.
template <glm::length_t N>
Vector<N> Remainder(Vector<N> a, const Vector<N>& b) {
    for (glm::length_t axis = 0; axis < N; ++axis) {
        a[axis] = std::fmod(a[axis], b[axis]);
    }
    return a;
}

template <glm::length_t N>
Vector<N, int> Remainder(const Vector<N, int>& a, const Vector<N, int>& b) {
    Vector<N, int> remainder{};
    DivRem(a, b, remainder);
    return remainder;
}

template <glm::length_t N>
float SqrDistance(const Vector<N>& a, const Vector<N>& b) {
    return glm::dot(b - a, b - a);
}

/// A point of the quadratic Bézier curve; `t` is not limited.
template <glm::length_t N>
Vector<N> CalcBezier(const Vector<N>& p0, const Vector<N>& p1, const Vector<N>& p2, float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

/// A point of the cubic Bézier curve; `t` is not limited.
template <glm::length_t N>
Vector<N> CalcBezier(const Vector<N>& p0, const Vector<N>& p1, const Vector<N>& p2, const Vector<N>& p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

template <glm::length_t N>
Vector<N> Clamp(Vector<N> value, const Vector<N>& min, const Vector<N>& max) {
    for (glm::length_t axis = 0; axis < N; ++axis) {
        value[axis] = MathUtil::Clamp(value[axis], min[axis], max[axis]);
    }
    return value;
}

template <glm::length_t N>
Vector<N> Clamp01(const Vector<N>& value) {
    return Clamp(value, Vector<N>(0.0f), Vector<N>(1.0f));
}

/// `t` is limited to 0..1.
template <glm::length_t N>
Vector<N> Lerp(const Vector<N>& a, const Vector<N>& b, float t) {
    return a + (b - a) * MathUtil::Clamp(t, 0.0f, 1.0f);
}

}  // namespace Quillane::VectorExtensions
