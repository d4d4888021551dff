#pragma once

#include "engine/core/application.h"
#include "engine/core/global.h"

namespace Engine {

/// One run of the program: it owns the scene and every `Global`, and steps the frames.
///
/// Only one exists at a time. Destroying it and making another is a true restart; destroying it without `Quit` is as
/// if the program had been killed just after its last save had reached the disk.
class Runtime {
public:
    static constexpr double HEADLESS_FRAME = 1.0 / 60;

    /// Starts with an empty scene. Throws if the data folder cannot be made.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Runs one frame that comes `elapsed` real seconds after the one before: physics steps, updates, routines and
    /// notifications, late updates, drawing, end of frame. While paused, only real time passes.
    void Step(double elapsed = HEADLESS_FRAME);

    /// Tells the components and the systems that the program has gone to the background, or come back. Going, it
    /// returns once every save is on the disk, and lets go of all that can be made again, pictures and models included,
    /// which the next frames drawn make again.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    /// Tells the components, once, that the program is about to end, and returns once every save is on the disk and
    /// every line of the log has reached its listeners.
    void Quit();

    /// Halts the game's clocks, updates and routines under something that covers it, while input and drawing go on.
    static void SetSuspended(bool isSuspended);
    static bool IsSuspended();

private:
    void RunSystems(void (System::*phase)());
    static void ReleaseMemory();

    Globals _globals;
    bool _isPaused = false;
    bool _hasQuit = false;
};

}  // namespace Engine
