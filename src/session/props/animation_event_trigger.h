#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tarnwick {

/// Turns the clip events `OnStart` and `OnEnd` into callbacks.
class AnimationEventTrigger : public Engine::Component {
public:
    void Init(std::function<void()> onStart, std::function<void()> onEnd);
    void OnStart();
    void OnEnd();

private:
    std::function<void()> _onStart;
    std::function<void()> _onEnd;

    ENGINE_COMPONENT(AnimationEventTrigger, Engine::Component, OnStart, OnEnd)
};

}  // namespace Tarnwick
