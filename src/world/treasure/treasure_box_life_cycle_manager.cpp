/*
 * Times a box's appearance and removal, by box number. Starting a cycle launches a routine that
 * waits out the cool time, runs the first action, waits out the alive time and runs the second.
 * The table and the routine share one state object, through which PauseTime holds the count and
 * RemoveDict ends it.
 */
#include "world/treasure/treasure_box_life_cycle_manager.h"

#include <map>
#include <memory>

#include "app/app.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

namespace {

/// One box's timer. Its routine shares it, so it may be released and forgotten from its own actions.
struct TreasureBoxLifeCycle {
    bool TimePause = false;
    // Stays set once raised, so a routine that is still running calls no further action.
    bool isRelease = false;
    RoutineHandle routine;
};

using LifeCyclePtr = std::shared_ptr<TreasureBoxLifeCycle>;

struct LifeCycles {
    std::map<int, LifeCyclePtr> lifeCycleDict;
};

/// A second that ends during a hold is not counted until the hold is over.
Routine Co_Check_Timer(LifeCyclePtr cycle, float targetTime, std::function<void()> action) {
    // Without an action there is no wait either: a null first action lets the alive time start at
    // once.
    if (!action) co_return;
    // Whole seconds are counted, so 2.5 takes three waits, and 0 runs the action without waiting.
    for (float seconds = 0; seconds < targetTime && !cycle->isRelease; ++seconds) {
        co_await Seconds(1);
        while (cycle->TimePause) co_await NextFrame();
    }
    if (!cycle->isRelease) action();
}

Routine Co_LifeCycle(LifeCyclePtr cycle, float aliveTime, float coolTime, std::function<void()> genAction,
                     std::function<void()> removeAction) {
    co_await Co_Check_Timer(cycle, coolTime, std::move(genAction));
    co_await Co_Check_Timer(cycle, aliveTime, std::move(removeAction));
}

}  // namespace

void TreasureBoxLifeCycleManager::Start_BoxLifeCycle(int id, float aliveTime, float coolTime,
                                                     std::function<void()> instanceAction,
                                                     std::function<void()> removeAction) {
    if (aliveTime == FOR_EVER) {
        Log::Info("해당 상자는 재생성되지 않습니다.");
        // With no action the second timer ends at once, so this cycle never removes the box.
        removeAction = nullptr;
    }
    const auto cycle = std::make_shared<TreasureBoxLifeCycle>();
    Global<LifeCycles>().lifeCycleDict.try_emplace(id, cycle);
    cycle->routine = Quillane::App::Coroutine(
        Co_LifeCycle(cycle, aliveTime, coolTime, std::move(instanceAction), std::move(removeAction)));
}

void TreasureBoxLifeCycleManager::PauseTime(int boxId, bool timePause) {
    const auto& cycles = Global<LifeCycles>().lifeCycleDict;
    if (const auto found = cycles.find(boxId); found != cycles.end()) found->second->TimePause = timePause;
}

void TreasureBoxLifeCycleManager::RemoveDict(int id) {
    // Taken out of the table before the routine is stopped; the extracted node keeps the state
    // alive until this method returns.
    const auto removed = Global<LifeCycles>().lifeCycleDict.extract(id);
    if (!removed) return;
    removed.mapped()->isRelease = true;
    Quillane::App::ReleaseCoroutine(removed.mapped()->routine);
}

}  // namespace Tarnwick
