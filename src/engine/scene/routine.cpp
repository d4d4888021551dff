/*
 * Turns each co_await into a change of the routine's shared state: a nested routine becomes the
 * leaf to resume, while other waits park the whole chain with the scheduler or among another
 * routine's waiters.
 */
#include "engine/scene/routine.h"

#include "engine/core/global.h"
#include "engine/scene/routine_scheduler.h"

namespace Engine {

void Routine::await_suspend(Frame parent) const {
    if (!_frame) return NextFrame().await_suspend(parent);
    RoutineState& state = *parent.promise().state;
    _frame.promise().state = &state;
    _frame.promise().parent = parent;
    state.leaf = _frame;
    // Makes the scheduler's loop go on into the new leaf instead of returning.
    state.hasDescended = true;
}

bool RoutineHandle::IsRunning() const {
    return _state && _state->owner;
}

void RoutineHandle::Stop() const {
    if (IsRunning()) Global<RoutineScheduler>().Stop(*_state);
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    _state->waiters.push_back(waiter.promise().state->shared_from_this());
}

void Wait::await_suspend(Routine::Frame waiter) const {
    Global<RoutineScheduler>().Schedule(*waiter.promise().state, *this);
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace Engine
