/*
 * Computes easing ratios and samples them into engine curves. `Interpolate` picks a function from
 * the `Functions` table by its `EaseType`, or joins two of them at a split point. The
 * `ToAnimationCurve` overloads wrap such a call in a lambda, and `AnimationCurveJob` evaluates it
 * at a row of times to build the keys. The functions keep no state.
 */
#include "foundation/tween/ease_util.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "foundation/math/math_util.h"

namespace Quillane::EaseUtil {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;
// Must stay `BACK_OVERSHOOT` + 1, or `BackIn` would not reach 1 at t = 1.
constexpr float BACK_SLOPE = 2.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;
// A quarter of the period. It puts the sine at -1 for t = 0, so `ElasticOut` starts at 1 * -1 + 1
// = 0.
constexpr float ELASTIC_SHIFT = 0.075f;

float Power(double base, double exponent) {
    return static_cast<float>(std::pow(base, exponent));
}

float Bounce(float offset, float floor) {
    return 7.5625f * offset * offset + floor;
}

void AnimationCurveJob(Engine::Curve* curve, int keyCount, const std::function<float(float)>& ease) {
    if (curve == nullptr) {
        return;
    }
    // With a single key the loop would place it at time 1 and leave the curve without a start.
    keyCount = std::max(keyCount, 2);
    std::vector<Engine::Curve::Key> keys;
    for (int index = 0; index < keyCount; ++index) {
        // Four keys land at 0, 0.25, 0.5 and 1: the last is moved to the end, so the final gap is
        // wider.
        const float time = index == keyCount - 1 ? 1.0f : static_cast<float>(index * (1.0 / keyCount));
        keys.push_back({time, ease(time)});
    }
    *curve = Engine::Curve(std::move(keys));
}

}  // namespace

float Linear(float t) {
    return t;
}

float SineIn(float t) {
    return static_cast<float>(1.0 - std::cos(t * MathUtil::PI_HALF));
}

float SineOut(float t) {
    return static_cast<float>(std::sin(t * MathUtil::PI_HALF));
}

float QuadIn(float t) {
    return t * t;
}

float QuadOut(float t) {
    return -(t - 2.0f) * t;
}

float CubicIn(float t) {
    return Power(t, 3.0);
}

float CubicOut(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float QuartIn(float t) {
    return Power(t, 4.0);
}

float QuartOut(float t) {
    const float u = t - 1.0f;
    return -(u * Power(u, 3.0) - 1.0f);
}

float QuintIn(float t) {
    return Power(t, 5.0);
}

float QuintOut(float t) {
    const float u = t - 1.0f;
    return u * Power(u, 4.0) + 1.0f;
}

float ExpoIn(float t) {
    // At t = 0 this is 2 to the power -10, about 0.001, rather than 0.
    return Power(2.0, 10.0f * (t - 1.0f));
}

float ExpoOut(float t) {
    return 1.0f - Power(2.0, -10.0f * t);
}

float CircIn(float t) {
    return static_cast<float>(-(std::sqrt(static_cast<double>(1.0f - t * t)) - 1.0));
}

float CircOut(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

float BackIn(float t) {
    // Negative until t is about 0.63, with a low of about -0.1 near t = 0.42; that is the pull
    // back before the move.
    return t * t * (BACK_SLOPE * t - BACK_OVERSHOOT);
}

float BackOut(float t) {
    const float u = t - 1.0f;
    return u * u * (BACK_SLOPE * u + BACK_OVERSHOOT) + 1.0f;
}

float ElasticIn(float t) {
    const float u = t - 1.0f;
    const double wave = std::sin((u - ELASTIC_SHIFT) * -MathUtil::TAU / ELASTIC_PERIOD);
    return static_cast<float>(std::pow(2.0, 10.0 * u) * wave);
}

float ElasticOut(float t) {
    const double wave = std::sin((t - ELASTIC_SHIFT) * MathUtil::TAU / ELASTIC_PERIOD);
    return static_cast<float>(std::pow(2.0, -10.0 * t) * wave + 1.0);
}

float BounceIn(float t) {
    return 1.0f - BounceOut(1.0f - t);
}

float BounceOut(float t) {
    // Four parabolas that meet at height 1. The second is centred on 0.545455 with floor 0.75, and
    // at its edges 7.5625 * 0.181818² adds the missing 0.25. A changed limit needs a matching
    // centre and floor.
    if (t < 0.363636f) {
        return Bounce(t, 0.0f);
    }
    if (t < 0.727273f) {
        return Bounce(t - 0.545455f, 0.75f);
    }
    if (t < 0.909091f) {
        return Bounce(t - 0.818182f, 0.9375f);
    }
    return Bounce(t - 0.954545f, 0.984375f);
}

float Interpolate(EaseType type, float t) {
    // `at` throws `std::out_of_range` for a value that is not an enumerator.
    return Functions.at(static_cast<std::size_t>(type))(t);
}

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    // Each part gets its own ratio from 0 to 1 and is scaled to its share. With p = 0.5 and t =
    // 0.75 the second function is asked for 0.5, and its answer is halved and raised by 0.5.
    return t < p ? p * Interpolate(typeA, t / p) : (1.0f - p) * Interpolate(typeB, (t - p) / (1.0f - p)) + p;
}

void ToAnimationCurve(Engine::Curve* curve, EaseType type, std::uint16_t keyCount) {
    AnimationCurveJob(curve, keyCount, [=](float t) { return Interpolate(type, t); });
}

void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount) {
    ToAnimationCurve(curve, typeA, typeB, 0.5f, keyCount);
}

void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount) {
    AnimationCurveJob(curve, keyCount, [=](float t) { return Interpolate(typeA, typeB, t, p); });
}

}  // namespace Quillane::EaseUtil
