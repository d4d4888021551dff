/*
 * Drives each routine from its start through its waits to its end. Resume runs the leaf frame
 * until the chain waits, ends or is stopped; Schedule files a waiting routine in the queue of its
 * phase, from which the Run methods resume it. Ending clears the owner at once but leaves the
 * frames in _ended until BuryEnded, which must not be called from inside a routine.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/guarded.h"

namespace Engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    const auto state = std::make_shared<RoutineState>();
    // A deliberate cycle that End breaks by moving this pointer out.
    state->self = state;
    state->owner = &owner;
    state->leaf = routine._frame;
    state->leaf.promise().state = state.get();
    state->root = std::move(routine);
    owner._routines.push_back(state.get());

    // Runs up to the first wait before Start returns, so a short routine may already have ended
    // and yields an empty handle.
    Resume(*state);
    return state->owner ? RoutineHandle(state) : RoutineHandle();
}

void RoutineScheduler::Resume(RoutineState& state) {
    // A loop rather than calls from frame to frame, so that a stop is noticed between any two of them.
    while (Component* owner = state.owner) {
        const Routine::Frame frame = state.leaf;
        state.hasDescended = false;
        frame.resume();
        if (!frame.done()) {
            if (state.hasDescended) continue;
            return;
        }

        const Routine::promise_type& promise = frame.promise();
        // An exception is reported here and ends the whole chain; parent frames never get to catch
        // it.
        if (promise.exception) CallGuarded(*owner, [&] { std::rethrow_exception(promise.exception); });
        if (promise.parent && !promise.exception) {
            state.leaf = promise.parent;
        } else if (state.owner) {
            End(state);
            // Waiters go on in the same frame, whereas Stop puts them off to the next one.
            for (const auto& waiter : std::exchange(state.waiters, {})) Resume(*waiter);
        }
    }
}

void RoutineScheduler::End(RoutineState& state) {
    std::erase(std::exchange(state.owner, nullptr)->_routines, &state);
    _ended.push_back(std::move(state.self));
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (!state.owner) return;
    End(state);
    for (const auto& waiter : std::exchange(state.waiters, {})) Schedule(*waiter, NextFrame());
}

void RoutineScheduler::StopAll(Component& owner) {
    while (!owner._routines.empty()) Stop(*owner._routines.back());
}

void RoutineScheduler::Schedule(RoutineState& state, Wait wait) {
    // A routine that stopped itself still reaches its next wait; this keeps it from being queued
    // again.
    if (!state.owner) return;
    Sleeper sleeper{0, ++_lastTicket, Time::Frame(), state.shared_from_this()};
    // Negative and NaN waits both become 0.
    const double seconds = wait.seconds > 0 ? wait.seconds : 0;
    switch (wait.kind) {
        case Wait::EKind::NextFrame: _nextFrame.push_back(std::move(sleeper)); break;
        case Wait::EKind::EndOfFrame: _endOfFrame.push_back(std::move(sleeper)); break;
        case Wait::EKind::NextPhysicsStep: _physicsStep.push_back(std::move(sleeper)); break;
        case Wait::EKind::Seconds:
            sleeper.wakeTime = Time::Scaled() + seconds;
            _scaledTimers.push(std::move(sleeper));
            break;
        case Wait::EKind::UnscaledSeconds:
            sleeper.wakeTime = Time::Unscaled() + seconds;
            _unscaledTimers.push(std::move(sleeper));
            break;
    }
}

void RoutineScheduler::TakeDue(Timers& timers, double now) {
    // A wait of a whole number of frames must not slip by one through rounding.
    constexpr double SLACK = 1e-6;
    // With now at 0.9999995, a timer for 1.0 is due, since now plus the slack is 1.0000005.
    for (; !timers.empty() && timers.top().wakeTime <= now + SLACK; timers.pop()) _due.push_back(timers.top());
}

void RoutineScheduler::RunFrame() {
    RunDelayedCalls();
    // _due is empty here, so the swap leaves _nextFrame empty to collect the waits that begin
    // during this pass.
    _due.swap(_nextFrame);
    TakeDue(_scaledTimers, Time::Scaled());
    TakeDue(_unscaledTimers, Time::Unscaled());
    // Timers come out by wake time; the tickets restore the order in which the waits began, across
    // all three sources.
    std::ranges::sort(_due, {}, &Sleeper::ticket);

    const std::int64_t frame = Time::Frame();
    for (Sleeper& sleeper : _due) {
        // A wait begun earlier in this very frame is put back: one from frame 7 resumes in frame 8
        // at the soonest, even for zero seconds.
        if (sleeper.frame == frame) {
            _nextFrame.push_back(std::move(sleeper));
        } else {
            Resume(*sleeper.state);
        }
    }
    _due.clear();
}

void RoutineScheduler::RunAll(std::vector<Sleeper>& sleepers) {
    // The list is emptied first, so a routine that waits for the same phase again is left for the
    // next run.
    for (const Sleeper& sleeper : std::exchange(sleepers, {})) Resume(*sleeper.state);
}

void RoutineScheduler::BuryEnded() {
    while (!_ended.empty()) {
        // Destroying a frame destroys its locals, which may end further routines, hence the outer
        // loop.
        for (const auto& state : std::exchange(_ended, {})) state->root = {};
    }
}

void RoutineScheduler::InvokeLater(Component& target, std::string method, float seconds) {
    _delayedCalls.push_back({&target, std::move(method), Time::Scaled() + seconds});
}

void RoutineScheduler::CancelInvoke(const Component& target, std::string_view method) {
    for (DelayedCall& call : _delayedCalls) {
        // An empty method name cancels all calls of the target. Entries are only blanked, since
        // RunDelayedCalls may be walking the list by index.
        if (call.target == &target && (method.empty() || call.method == method)) call.target = nullptr;
    }
}

void RoutineScheduler::RunDelayedCalls() {
    // The count is fixed beforehand, so a call added by one of these calls waits for the next
    // frame, even with no delay.
    for (std::size_t i = 0, count = _delayedCalls.size(); i < count; ++i) {
        if (_delayedCalls[i].time > Time::Scaled()) continue;
        // Moved out before the call, which may grow the list and relocate its entries; the blank
        // left behind is swept up below.
        const DelayedCall call = std::exchange(_delayedCalls[i], {});
        if (call.target && !call.target->Invoke(call.method)) Log::Error("No method to call: " + call.method);
    }
    std::erase_if(_delayedCalls, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace Engine
