#pragma once

#include "engine/scene/component.h"
#include "world/zones/zone_object_type.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class TriggerReceiver;

/// A place of a zone that acts when the dinosaur walks in or out.
///
/// A place that opens a screen waits until the dinosaur stands in it: a player who steers across its circle on the
/// way elsewhere keeps the joystick, and one who stops there, lets go there, or stays there steering into the place,
/// gets the screen.
class ZoneTriggerObject : public Engine::Component {
public:
    virtual EZoneObjectType Type() const { return EZoneObjectType::Unknwon; }

    void Init();
    void Release();
    void SetAcitveTrigger(bool isActive);
    /// Where the camera looks when it visits this place.
    Engine::Transform* CamTf() const { return _camTf; }

protected:
    /// Whether entering opens a screen, which would take the joystick from a player who is only passing.
    virtual bool OpensScreen() const { return false; }
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnEnterTriggerProcess([[maybe_unused]] Engine::Collider* col) {}
    virtual void OnExitTriggerProcess([[maybe_unused]] Engine::Collider* col) {}

private:
    /// Longer than a dinosaur takes to cross the widest circle, or to brush one; so long in one, it came to stay.
    static constexpr double STAY_SECONDS = 1.2;

    void OnEnter(Engine::Collider* col);
    void OnStay(Engine::Collider* col);
    void OnExit(Engine::Collider* col);

    Engine::OptionalRef<Engine::Transform> _camTf;
    Engine::OptionalRef<TriggerReceiver> _triggerReceiver;
    /// The dinosaur came in under steering, and the place has not yet heard of it.
    bool _isEnterPending = false;
    double _pendingSince = 0;

    ENGINE_COMPONENT(ZoneTriggerObject, Engine::Component, _camTf, _triggerReceiver)
};

}  // namespace Tarnwick
