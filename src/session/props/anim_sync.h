#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Tarnwick {

/// Whenever it is enabled, restarts its animation in phase with another one.
class AnimSyncReceiver : public Engine::Component {
public:
    /// `getSyncTime` gives a normalised time.
    void Regist(std::function<float()> getSyncTime) { _getSyncTime = std::move(getSyncTime); }

private:
    void OnEnable() override;

    Engine::Ref<Engine::Animator> _animator;
    std::function<float()> _getSyncTime;

    ENGINE_COMPONENT(AnimSyncReceiver, Engine::Component, _animator)
};

/// The animation that receivers keep in phase with.
class AnimSyncSender : public Engine::Component {
public:
    void AddReceiver(AnimSyncReceiver* receiver);
    /// The normalised time of its current state.
    float SendSyncTime() const;

private:
    Engine::Ref<Engine::Animator> _animator;

    ENGINE_COMPONENT(AnimSyncSender, Engine::Component, _animator)
};

}  // namespace Tarnwick
