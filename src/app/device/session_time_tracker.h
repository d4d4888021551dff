#pragma once

#include "engine/core/date_time.h"

namespace Quillane {

/// Counts sessions and foreground time across runs, for the developers' eyes; the game keeps its own play time.
class SessionTimeTracker {
public:
    /// Opens this run's session and starts counting, once.
    static void Initialize();

    // These throw `std::logic_error` before `Initialize`.
    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();
    static double GetElapsedTimeSeconds();
    static Engine::DateTime GetSessionStartTimeDateTime();

    // These do nothing before `Initialize`.
    static void Pause();
    static void Resume();
    /// Stops counting for good, and saves.
    static void Quit();
};

}  // namespace Quillane
