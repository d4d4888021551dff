#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Tarnwick {

/// A write that waits for the next frame, so that a burst of changes costs one.
class DeferredSave {
public:
    explicit DeferredSave(std::function<void()> write) : _write(std::move(write)) {}
    ~DeferredSave() { Cancel(); }
    DeferredSave(const DeferredSave&) = delete;
    DeferredSave& operator=(const DeferredSave&) = delete;

    /// Starts the wait, unless it has begun.
    void Reserve();
    void Cancel();
    /// Makes a reserved write now, for when there may be no next frame.
    void Flush();

private:
    Engine::Routine Co_Write();

    std::function<void()> _write;
    Engine::RoutineHandle _coWrite;
};

}  // namespace Tarnwick
