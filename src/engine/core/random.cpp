/*
 * Draws repeatable numbers from a 64-bit state and shapes them into ranges, fractions and points.
 * Everything rests on `Next`, which advances the state, so the number and order of draws decide
 * all later results. `Random` forwards to one shared stream, which can be copied out and put back.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"

namespace Engine {
namespace {

// A type of its own, so that `Global` has something distinct to hold for the shared stream.
struct SharedStream : RandomStream {};

RandomStream& Shared() {
    return Global<SharedStream>();
}

}  // namespace

std::uint64_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t RandomStream::Range(std::int64_t min, std::int64_t max) {
    // Equal bounds return without a draw, so the stream does not advance; the remainder below
    // would otherwise divide by zero.
    if (min == max) return min;
    const auto from = static_cast<std::uint64_t>(min);
    const auto to = static_cast<std::uint64_t>(max);
    // The width is taken unsigned, as the span of two 64-bit bounds may not fit a signed number.
    // Reversed bounds count downwards: `Range(5, 2)` gives 5, 4 or 3.
    return static_cast<std::int64_t>(min < max ? from + Next() % (to - from) : from - Next() % (from - to));
}

float RandomStream::Range(float min, float max) {
    // Rounding in the interpolation could step just past a bound, so the result is clamped, with
    // the bounds put in order first.
    return Math::Clamp(Math::LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomStream::Value() {
    constexpr float LARGEST_24_BITS = 0xffffff;
    // A float holds 24-bit integers exactly, so the top 24 bits convert without rounding and the
    // largest gives exactly 1.
    return static_cast<float>(Next() >> 40) / LARGEST_24_BITS;
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::PI);
    // Area grows with the square of the radius, so the root spreads points evenly: a value of 0.25
    // gives radius 0.5, which encloses a quarter of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even `y` gives even directions.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::PI);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

void Random::Seed(std::uint64_t seed) {
    Shared() = RandomStream(seed);
}

RandomStream Random::State() {
    return Shared();
}

void Random::SetState(const RandomStream& state) {
    Shared() = state;
}

int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    return Shared().Range(min, max);
}

float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}

float Random::Value() {
    return Shared().Value();
}

Vector2 Random::InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}

Vector3 Random::InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}

Vector3 Random::OnUnitSphere() {
    return Shared().OnUnitSphere();
}

}  // namespace Engine
