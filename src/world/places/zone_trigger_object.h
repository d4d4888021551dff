#pragma once

#include "engine/scene/component.h"
#include "world/zones/zone_object_type.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class TriggerReceiver;

/// A place of a zone that acts when the dinosaur walks in or out.
class ZoneTriggerObject : public Engine::Component {
public:
    virtual EZoneObjectType Type() const { return EZoneObjectType::Unknwon; }

    void Init();
    void Release();
    void SetAcitveTrigger(bool isActive);
    /// Where the camera looks when it visits this place.
    Engine::Transform* CamTf() const { return _camTf; }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnEnterTriggerProcess([[maybe_unused]] Engine::Collider* col) {}
    virtual void OnExitTriggerProcess([[maybe_unused]] Engine::Collider* col) {}

private:
    Engine::OptionalRef<Engine::Transform> _camTf;
    Engine::OptionalRef<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(ZoneTriggerObject, Engine::Component, _camTf, _triggerReceiver)
};

}  // namespace Tarnwick
