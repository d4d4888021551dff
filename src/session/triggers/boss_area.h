#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class TriggerReceiver;

/// The ground of a boss fight. All arenas share one pair of events, raised once a visit.
class BossArea : public Engine::Component {
public:
    static Engine::Event<>& OnEnter();
    static Engine::Event<>& OnExit();
    /// It changes only after the event has been raised.
    static bool IsEnter();
    static void SetIsEnter(bool isEnter);

private:
    void Start() override;
    void OnPlayerEnter();
    void OnPlayerExit();

    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(BossArea, Engine::Component, _triggerReceiver)
};

}  // namespace Tarnwick
