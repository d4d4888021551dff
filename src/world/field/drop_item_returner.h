#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class TriggerReceiver;

/// Catches the drops that fall out of the world and gives them back to their pool.
class DropItemReturner : public Engine::Component {
    void Start() override;
    void OnDestroy() override;
    void OnEnterItem(Engine::Collider* col);

    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(DropItemReturner, Engine::Component, _triggerReceiver)
};

}  // namespace Tarnwick
