#include "foundation/routines/behaviour_extensions.h"

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace Quillane::BehaviourExtensions {
namespace {

template <class Job>
Engine::Routine WaitForInvoke(Job job, std::function<void()> callback) {
    co_await job;
    if (callback) {
        callback();
    }
}

void SetGroup(Engine::CanvasGroup& group, float alpha, bool blocksRaycasts, bool interactable) {
    group.SetAlpha(alpha);
    group.SetBlocksHits(blocksRaycasts);
    group.SetInteractable(interactable);
}

}  // namespace

Engine::RoutineHandle Invoke(Engine::Component& src, std::function<void()> callback) {
    return Invoke(src, Engine::NextFrame(), std::move(callback));
}

Engine::RoutineHandle Invoke(Engine::Component& src, Engine::Routine job, std::function<void()> callback) {
    return src.StartRoutine(WaitForInvoke(std::move(job), std::move(callback)));
}

Engine::RoutineHandle Invoke(Engine::Component& src, Engine::Wait job, std::function<void()> callback) {
    return src.StartRoutine(WaitForInvoke(job, std::move(callback)));
}

void ReleaseCoroutine(Engine::RoutineHandle& slot) {
    std::exchange(slot, nullptr).Stop();
}

void SwapCoroutine(Engine::Component& src, Engine::RoutineHandle& slot, Engine::Routine routine) {
    ReleaseCoroutine(slot);
    if (!routine) {
        return;
    }
    const Engine::RoutineHandle started = src.StartRoutine(std::move(routine));
    if (slot) {
        started.Stop();  // Its first step has already put a successor in the slot.
    } else {
        slot = started;
    }
}

Engine::RoutineHandle StopAllAndStartCoroutine(Engine::Component& src, Engine::Routine routine) {
    src.StopAllRoutines();
    return src.StartRoutine(std::move(routine));
}

void CancelAndInvoke(Engine::Component& src, std::string methodName, float time) {
    src.CancelInvoke(methodName);
    src.InvokeLater(std::move(methodName), time);
}

void CancelAllAndInvoke(Engine::Component& src, std::string methodName, float time) {
    src.CancelInvoke();
    src.InvokeLater(std::move(methodName), time);
}

void Show(Engine::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    SetGroup(group, 1.0f, blocksRaycasts, interactable);
}

void Hide(Engine::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    SetGroup(group, 0.0f, blocksRaycasts, interactable);
}

}  // namespace Quillane::BehaviourExtensions
