#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class TriggerReceiver;

/// A volume around the camera's view: items and enemies show as they enter it and hide as they leave.
class CullableDectecter : public Engine::Component {
public:
    void Init();

private:
    void OnEnterView(Engine::Collider* collider);
    void OnExitView(Engine::Collider* collider);

    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(CullableDectecter, Engine::Component, _triggerReceiver)
};

}  // namespace Tarnwick
