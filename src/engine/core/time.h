#pragma once

#include <cstdint>

namespace Engine {

/// The clocks, in seconds since the runtime started. All but `Real` stand still within a frame and during a pause.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not throw things through walls.
    static constexpr float MAX_DELTA = 0.1f;

    /// Game time, which follows the time scale. Inside physics callbacks it is the fixed clock.
    static double Scaled();
    static double Unscaled();
    /// Also runs during pauses and within a frame. In a headless run it follows the frames.
    static double Real();
    static double Fixed();

    /// The scaled length of this frame; the fixed step inside physics callbacks.
    static float Delta();
    /// Never 0.
    static float UnscaledDelta();
    /// Starts at 1.
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;
    static void Start(bool followsFrames);
    static void BeginFrame(double elapsed, bool isGameRunning);
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace Engine
