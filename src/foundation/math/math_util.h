#pragma once

#include <cmath>
#include <concepts>
#include <numbers>
#include <type_traits>

#include "engine/core/math.h"

/// Arithmetic for the number types that the engine's float functions do not cover.
namespace Quillane::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2.0;
inline constexpr double TAU = std::numbers::pi * 2.0;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

constexpr bool IsOdd(std::integral auto n) {
    return (n & 1) != 0;
}

/// The lower limit wins when the limits are reversed.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0.0, 1.0);
}

/// Computed in the type of `t`, which is limited to 0..1; an integer result is truncated.
template <class T, std::floating_point Ratio>
constexpr T Lerp(T a, std::type_identity_t<T> b, Ratio t) {
    using Real = std::common_type_t<T, Ratio>;
    const auto from = static_cast<Real>(a);
    const auto to = static_cast<Real>(b);
    const Real value = from + (to - from) * Clamp<Real>(t, 0, 1);
    // An integer near the top of its range rounds up as a float, and would not convert back.
    const T top = a < b ? b : a;
    const T bottom = a < b ? a : b;
    return value >= static_cast<Real>(top) ? top : value <= static_cast<Real>(bottom) ? bottom : static_cast<T>(value);
}

/// `t` wrapped into 0..length.
double Repeat(double t, double length);

/// `t` folded back and forth between 0 and `length`.
double PingPong(double t, double length);

/// `PingPong` when `isMirror`, else `Repeat`; 0 for a length of 0.
template <std::signed_integral T>
T Repeat(T point, std::type_identity_t<T> length, bool isMirror) {
    const auto t = static_cast<double>(point);
    const auto span = static_cast<double>(length);
    return length == 0 ? 0 : static_cast<T>(isMirror ? PingPong(t, span) : Repeat(t, span));
}

/// Truncates toward zero. A divisor of 0 gives 0 and leaves all of `a` as the remainder.
template <std::integral T>
constexpr T DivRem(T a, std::type_identity_t<T> b, T& remainder) {
    if (std::is_signed_v<T> && b == static_cast<T>(-1)) {
        remainder = 0;
        return static_cast<T>(0U - static_cast<std::make_unsigned_t<T>>(a));  // The minimum wraps; dividing would trap.
    }
    remainder = b == 0 ? a : a % b;
    return b == 0 ? 0 : a / b;
}

/// Rounds down, so the remainder has the sign of `b`.
template <std::floating_point T>
T DivRem(T a, std::type_identity_t<T> b, T& remainder) {
    const T quotient = std::floor(a / b);
    remainder = a - quotient * b;
    return quotient;
}

float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b);

/// A point of the quadratic Bézier curve; `factor` is not limited.
Engine::Vector3 Calc_Bezier(const Engine::Vector3& start, const Engine::Vector3& middle, const Engine::Vector3& end,
                            float factor);

/// Where `factor` lies between `a` (0) and `b` (1), limited to 0..1; a step at `a` when the two are about equal.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);

/// Maps `factor` from a..b onto aValue..bValue.
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

/// 1 for a power of 0 or less; wraps around on overflow.
int PowInt(int value, int pow);

}  // namespace Quillane::MathUtil
