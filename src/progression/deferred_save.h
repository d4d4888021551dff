#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Tarnwick {

/// A write that waits a while, so that a burst of changes costs one.
///
/// With no delay it waits for the next frame. A delay is counted in real seconds, so that a paused game clock does
/// not keep a change from the disk.
class DeferredSave {
public:
    explicit DeferredSave(std::function<void()> write, double delaySeconds = 0.0)
        : _write(std::move(write)), _delaySeconds(delaySeconds) {}
    ~DeferredSave() { Cancel(); }
    DeferredSave(const DeferredSave&) = delete;
    DeferredSave& operator=(const DeferredSave&) = delete;

    /// Starts the wait, unless it has begun.
    void Reserve();
    void Cancel();
    /// Makes a reserved write now, for when there may be no next frame. A hold does not stop it.
    void Flush();
    bool IsReserved() const { return _coWrite.IsRunning(); }

    /// While held, a reserved write waits past its delay until the hold ends.
    void SetHeld(bool isHeld) { _isHeld = isHeld; }

private:
    Engine::Routine Co_Write();

    std::function<void()> _write;
    double _delaySeconds;
    bool _isHeld = false;
    Engine::RoutineHandle _coWrite;
};

}  // namespace Tarnwick
