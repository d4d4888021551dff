#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace Engine {
class CanvasGroup;
class Component;
}  // namespace Engine

/// Everyday chores of a component: its routines, its delayed calls, its canvas groups.
namespace Quillane::BehaviourExtensions {

/// Calls back after one frame.
Engine::RoutineHandle Invoke(Engine::Component& src, std::function<void()> callback);
/// Calls back once `job` has run to its end; an empty one takes a frame.
Engine::RoutineHandle Invoke(Engine::Component& src, Engine::Routine job, std::function<void()> callback);
Engine::RoutineHandle Invoke(Engine::Component& src, Engine::Wait job, std::function<void()> callback);

/// Stops the routine in the slot and empties the slot.
void ReleaseCoroutine(Engine::RoutineHandle& slot);

/// Replaces the routine in the slot, so that at most one runs per slot; an empty `routine` only stops the old one.
/// It may be called from the routine being replaced, even during that routine's first step.
void SwapCoroutine(Engine::Component& src, Engine::RoutineHandle& slot, Engine::Routine routine);

Engine::RoutineHandle StopAllAndStartCoroutine(Engine::Component& src, Engine::Routine routine);

/// Calls a method listed in `ENGINE_COMPONENT` after `time` scaled seconds, in place of its pending calls.
void CancelAndInvoke(Engine::Component& src, std::string methodName, float time);
/// The same, in place of the pending calls of every method.
void CancelAllAndInvoke(Engine::Component& src, std::string methodName, float time);

void Show(Engine::CanvasGroup& group, bool blocksRaycasts = true, bool interactable = true);
void Hide(Engine::CanvasGroup& group, bool blocksRaycasts = false, bool interactable = false);

}  // namespace Quillane::BehaviourExtensions
