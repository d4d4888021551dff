#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A small generator that gives the same numbers on every platform. Its value is its whole state.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` if they are equal; in (max, min] if they are reversed.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    /// Between the two, both included, in either order.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's shared generator. What is only decoration keeps a `RandomStream` of its own, so that it cannot change
/// the course of a game.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static RandomStream State();
    static void SetState(const RandomStream& state);

    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    static float Range(float min, float max);
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace Engine
