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
    /// Scales the volume, which is drawn for a square view from a distance of 1, to the camera's distance.
    void Fit(float radius);

private:
    /// On a narrower screen too, enemies wake as far away as they do on this one.
    static constexpr float MIN_ASPECT = 9.0f / 16.0f;

    void OnEnterView(Engine::Collider* collider);
    void OnExitView(Engine::Collider* collider);

    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(CullableDectecter, Engine::Component, _triggerReceiver)
};

}  // namespace Tarnwick
