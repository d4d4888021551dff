#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A started routine: its chain of nested frames and who waits for it.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine root;
    Routine::Frame leaf;         ///< The innermost frame, which is the one to resume.
    Component* owner = nullptr;  ///< Null once it has ended or been stopped.
    bool hasDescended = false;   ///< The last suspension was for a nested routine, not for a wait.
    std::vector<std::shared_ptr<RoutineState>> waiters;
    std::shared_ptr<RoutineState> self;  ///< Keeps it alive while it runs, whatever it waits for.
};

/// Steps the routines and the delayed calls. Within a phase, routines resume in the order in which they began to wait.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// The frames are kept until `BuryEnded`, since the caller may be running inside one.
    void Stop(RoutineState& state);
    void StopAll(Component& owner);
    void Schedule(RoutineState& state, Wait wait);

    void InvokeLater(Component& target, std::string method, float seconds);
    void CancelInvoke(const Component& target, std::string_view method);

    void RunFrame();
    void RunPhysicsStep() { RunAll(_physicsStep); }
    void RunEndOfFrame() { RunAll(_endOfFrame); }
    void BuryEnded();

private:
    struct Sleeper {
        double wakeTime = 0;
        std::uint64_t ticket = 0;
        std::int64_t frame = 0;
        std::shared_ptr<RoutineState> state;

        bool operator>(const Sleeper& other) const { return wakeTime > other.wakeTime; }
    };
    struct DelayedCall {
        Ref<Component> target;
        std::string method;
        double time = 0;
    };
    using Timers = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

    void Resume(RoutineState& state);
    void End(RoutineState& state);
    void TakeDue(Timers& timers, double now);
    void RunAll(std::vector<Sleeper>& sleepers);
    void RunDelayedCalls();

    std::vector<Sleeper> _nextFrame;
    std::vector<Sleeper> _endOfFrame;
    std::vector<Sleeper> _physicsStep;
    std::vector<Sleeper> _due;
    Timers _scaledTimers;
    Timers _unscaledTimers;
    std::vector<std::shared_ptr<RoutineState>> _ended;
    std::vector<DelayedCall> _delayedCalls;
    std::uint64_t _lastTicket = 0;
};

}  // namespace Engine
