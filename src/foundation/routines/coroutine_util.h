#pragma once

#include <functional>

#include "engine/scene/routine.h"

/// Waits that test their condition when started and then once per frame, so one that is already over takes no frame.
/// The time runs from the start of the wait, not from the call that made it.
namespace Quillane::CoroutineUtil {

using Predicate = std::function<bool()>;

inline constexpr Engine::Wait WaitForEndOfFrame = Engine::EndOfFrame();
inline constexpr Engine::Wait WaitForFixedUpdate = Engine::NextPhysicsStep();

/// Game time, which stands still while the time scale is 0.
Engine::Routine WaitForSeconds(double sec);
Engine::Routine WaitForSecondsUnscaled(double sec);
Engine::Routine WaitForSecondsRealtime(double sec);

/// Without a predicate these end at once.
Engine::Routine WaitUntil(Predicate predicate);
Engine::Routine WaitWhile(Predicate predicate);

// An "Or" wait ends when the time is up or the predicate lets it. An "And" wait asks the predicate only once the time
// is up. Without a predicate each is a plain timed wait.
Engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
Engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);

Engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
Engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

Engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
Engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
Engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

}  // namespace Quillane::CoroutineUtil
