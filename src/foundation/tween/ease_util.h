#pragma once

#include <array>
#include <cstdint>

#include "engine/core/curve.h"
#include "engine/core/enum.h"

namespace Quillane {

/// The easing functions, in the order of `EaseUtil::Functions`.
enum class EaseType {
    Linear,
    SineIn,
    SineOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    QuartIn,
    QuartOut,
    QuintIn,
    QuintOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    CircOut,
    BackIn,
    BackOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut
};
ENGINE_ENUM(EaseType, Linear, SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn, QuintOut,
            ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut)

/// Functions that shape a ratio from 0 to 1. The exponential and elastic ones miss 0 or 1 at their ends by a hair.
namespace EaseUtil {

float Linear(float t);
float SineIn(float t);
float SineOut(float t);
float QuadIn(float t);
float QuadOut(float t);
float CubicIn(float t);
float CubicOut(float t);
float QuartIn(float t);
float QuartOut(float t);
float QuintIn(float t);
float QuintOut(float t);
float ExpoIn(float t);
float ExpoOut(float t);
float CircIn(float t);
float CircOut(float t);
float BackIn(float t);
float BackOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
float BounceIn(float t);
float BounceOut(float t);

/// The functions by `EaseType`.
inline constexpr std::array Functions{Linear,  SineIn,   SineOut, QuadIn,    QuadOut,    CubicIn,  CubicOut,
                                      QuartIn, QuartOut, QuintIn, QuintOut,  ExpoIn,     ExpoOut,  CircIn,
                                      CircOut, BackIn,   BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut};

float Interpolate(EaseType type, float t);

/// `typeA` up to the split `p`, which lies strictly between 0 and 1, and `typeB` from there.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5f);

/// These replace the curve's keys by `keyCount` samples (at least 2), spaced 1 / `keyCount` apart but for the last,
/// which is at 1.
void ToAnimationCurve(Engine::Curve* curve, EaseType type, std::uint16_t keyCount);
void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount);
void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount);

}  // namespace EaseUtil
}  // namespace Quillane
