/*
 * Keeps two callbacks from Init and runs them when the matching methods are called.
 */
#include "session/props/animation_event_trigger.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(AnimationEventTrigger)

void AnimationEventTrigger::Init(std::function<void()> onStart, std::function<void()> onEnd) {
    _onStart = std::move(onStart);
    _onEnd = std::move(onEnd);
}

void AnimationEventTrigger::OnStart() {
    // Called through a copy, so the callback may replace itself through Init while it runs.
    if (const auto callback = _onStart) callback();
}

void AnimationEventTrigger::OnEnd() {
    if (const auto callback = _onEnd) callback();
}

}  // namespace Tarnwick
