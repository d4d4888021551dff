/*
 * Keeps several clocks in one shared `Clocks` and advances them frame by frame. `BeginFrame` adds
 * the elapsed time, after which repeated `BeginFixedStep` calls let the fixed clock catch up with
 * the scaled one until one returns false. From a true result until `EndFixedStep`, `Scaled` and
 * `Delta` answer from the fixed clock.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/global.h"

namespace Engine {
namespace {

constexpr double SHORTEST_FRAME = 1e-5;

struct Clocks {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool followsFrames = false;
    bool isInFixedStep = false;
    double real = 0;
    double scaled = 0;
    double unscaled = 0;
    std::int64_t fixedSteps = 0;
    std::int64_t frame = 1;
    float delta = 1.0f / 60;
    float unscaledDelta = 1.0f / 60;
    float scale = 1;
};

}  // namespace

double Time::Scaled() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.isInFixedStep ? Fixed() : clocks.scaled;
}

double Time::Unscaled() {
    return Global<Clocks>().unscaled;
}

double Time::Real() {
    const Clocks& clocks = Global<Clocks>();
    if (clocks.followsFrames) return clocks.real;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clocks.start).count();
}

double Time::Fixed() {
    // Multiplied from a whole count, so rounding errors do not pile up as they would in a running
    // sum.
    return static_cast<double>(Global<Clocks>().fixedSteps) * FIXED_DELTA;
}

float Time::Delta() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.isInFixedStep ? FIXED_DELTA : clocks.delta;
}

float Time::UnscaledDelta() {
    return Global<Clocks>().unscaledDelta;
}

std::int64_t Time::Frame() {
    return Global<Clocks>().frame;
}

float Time::Scale() {
    return Global<Clocks>().scale;
}

void Time::SetScale(float scale) {
    Global<Clocks>().scale = std::max(scale, 0.0f);
}

void Time::Start(bool followsFrames) {
    Global<Clocks>().followsFrames = followsFrames;
}

void Time::BeginFrame(double elapsed, bool isGameRunning) {
    Clocks& clocks = Global<Clocks>();
    clocks.real += elapsed;
    ++clocks.frame;
    // During a pause the deltas keep their last values.
    if (!isGameRunning) return;

    // A frame of 0.5 s counts as 0.1 s. The scale is applied afterwards, so at scale 2 `Delta` can
    // reach 0.2.
    const double step = std::clamp<double>(elapsed, SHORTEST_FRAME, MAX_DELTA);
    clocks.unscaledDelta = static_cast<float>(step);
    clocks.delta = static_cast<float>(step * clocks.scale);
    clocks.unscaled += step;
    clocks.scaled += step * clocks.scale;
}

bool Time::BeginFixedStep() {
    Clocks& clocks = Global<Clocks>();
    // With the scaled clock at 0.05, two steps run and 0.01 waits for later frames.
    clocks.isInFixedStep = Fixed() + FIXED_DELTA <= clocks.scaled;
    if (clocks.isInFixedStep) ++clocks.fixedSteps;
    return clocks.isInFixedStep;
}

void Time::EndFixedStep() {
    Global<Clocks>().isInFixedStep = false;
}

}  // namespace Engine
