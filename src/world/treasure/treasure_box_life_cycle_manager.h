#pragma once

#include <functional>

namespace Tarnwick {

/// The timers by which boxes come and go. They count whole seconds of game time and are not saved.
class TreasureBoxLifeCycleManager {
public:
    /// The alive time of a box that stays until it is opened.
    static constexpr float FOR_EVER = -1.0f;

    /// Calls `instanceAction` after `coolTime`, and `removeAction` another `aliveTime` later; a time of 0 is at once.
    /// While `id` is taken, the new timer runs all the same but cannot be held or removed.
    static void Start_BoxLifeCycle(int id, float aliveTime, float coolTime, std::function<void()> instanceAction,
                                   std::function<void()> removeAction);
    /// Holds or resumes one box's timer.
    static void PauseTime(int boxId, bool timePause);
    /// Ends a timer and frees its id. It may be called from the timer's own actions.
    static void RemoveDict(int id);
};

}  // namespace Tarnwick
