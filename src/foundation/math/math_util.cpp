/*
 * Holds the non-template arithmetic, with the vector functions passed on to VectorExtensions.
 */
#include "foundation/math/math_util.h"

#include "foundation/math/vector_extensions.h"

namespace Quillane::MathUtil {

// Rounding down makes negative input wrap upwards: -1 with a length of 3 gives 2. The clamp
// catches results that rounding pushes past an end.
double Repeat(double t, double length) {
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

// For 5 with a length of 3, Repeat over 6 gives 5, which is 2 away from 3, so the result is 1.
double PingPong(double t, double length) {
    return length - std::abs(Repeat(t, 2.0 * length) - length);
}

float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return VectorExtensions::SqrDistance(a, b);
}

Engine::Vector3 Calc_Bezier(const Engine::Vector3& start, const Engine::Vector3& middle, const Engine::Vector3& end,
                            float factor) {
    return VectorExtensions::CalcBezier(start, middle, end, factor);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Keeps the division below away from a width of about 0.
    if (Engine::Math::Approximately(a, b)) {
        return factor >= a ? 1.0f : 0.0f;
    }
    return Clamp((factor - a) / (b - a), 0.0f, 1.0f);
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

// Squares the base while halving the power: 3 to the 5th multiplies 3 by 81. Unsigned arithmetic
// makes overflow wrap instead of being undefined.
int PowInt(int value, int pow) {
    unsigned result = 1;
    for (auto square = static_cast<unsigned>(value); pow > 0; pow /= 2, square *= square) {
        result *= IsOdd(pow) ? square : 1U;
    }
    return static_cast<int>(result);
}

}  // namespace Quillane::MathUtil
