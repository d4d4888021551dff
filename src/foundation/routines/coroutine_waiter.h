#pragma once

#include <memory>

#include "engine/scene/routine.h"

namespace Quillane {

/// A wait that somebody else ends. Copies share one signal, so a callback that may come late captures a copy:
///
///     const CoroutineWaiter waiter;
///     popup.Show([waiter] { waiter.Signal(); });
///     co_await waiter.Wait();
class CoroutineWaiter {
public:
    /// Releases one wait, now or later. Several signals before a wait looks count as one.
    void Signal() const { *_isArmed = false; }

    /// Ends at the first step that finds a signal, and uses that signal up.
    Engine::Routine Wait() const { return Co_Wait(_isArmed); }

private:
    static Engine::Routine Co_Wait(std::shared_ptr<bool> isArmed);

    std::shared_ptr<bool> _isArmed = std::make_shared<bool>(true);
};

}  // namespace Quillane
