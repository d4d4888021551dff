#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// A coroutine that a component runs across frames. Nothing happens until it is started or awaited.
///
/// It takes its arguments by value and is never a capturing lambda. It can `co_await` a `Wait`, a `RoutineHandle`, or
/// another `Routine`, which starts at once and hands back in the frame it ends. An empty one is a wait of one frame.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(std::nullptr_t) {}
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return _frame && _frame.done(); }
    void await_suspend(Frame parent) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. It stays set after the routine has ended, so "set" and "running" differ.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const { return _state != nullptr; }
    bool IsRunning() const;
    /// Harmless on an empty or ended one. A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

    /// Awaiting a handle waits until its routine has ended or been stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<RoutineState> _state;
};

/// A pause in a routine that costs nothing while it lasts.
struct [[nodiscard]] Wait {
    enum class EKind { NextFrame, Seconds, UnscaledSeconds, EndOfFrame, NextPhysicsStep };

    EKind kind = EKind::NextFrame;
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

constexpr Wait NextFrame() {
    return {};
}
/// Scaled seconds; never less than one frame.
constexpr Wait Seconds(double seconds) {
    return {Wait::EKind::Seconds, seconds};
}
constexpr Wait UnscaledSeconds(double seconds) {
    return {Wait::EKind::UnscaledSeconds, seconds};
}
/// Resumes after the frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::EKind::EndOfFrame};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::EKind::NextPhysicsStep};
}
/// Tests `condition` at once and then every frame.
Routine Until(std::function<bool()> condition);

}  // namespace Engine
