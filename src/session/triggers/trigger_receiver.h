#pragma once

#include "engine/physics/collider.h"

namespace Tarnwick {

/// Sits beside a trigger collider and passes on what enters, stays in and leaves it, for the layers of its mask.
class TriggerReceiver : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Event<Engine::Collider*> OnReceiveTriggerEnter;
    Engine::Event<Engine::Collider*> OnReceiveTriggerStay;
    Engine::Event<Engine::Collider*> OnReceiveTriggerExit;

    /// Owners call it before they subscribe.
    void Init() { OnInit(); }
    /// Forgets the count and every listener.
    void Release();
    void Show() { OnShow(); }
    void Hide() { OnHide(); }

    /// Sets the radius of a spherical trigger; other shapes are left alone.
    void SetTriggerRange(float range);
    /// Enters less exits.
    int InCount() const { return _inCount; }
    /// What is scaled with the range: `_transform`, or else the object's own.
    Engine::Transform& BodyTransform() const { return _transform ? *_transform : GetTransform(); }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    // These three run before the listeners.
    virtual void OnTriggerEnterProcess([[maybe_unused]] Engine::Collider* collider) {}
    virtual void OnTriggerStayProcess([[maybe_unused]] Engine::Collider* collider) {}
    virtual void OnTriggerExitProcess([[maybe_unused]] Engine::Collider* collider) {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    /// `_col`, or else the collider on its own object.
    Engine::Collider* TriggerCollider() const;

private:
    Engine::LayerMask HeardLayers() const override { return _layerMask; }
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    bool Admits(const Engine::Collider* other) const { return other && _layerMask.Contains(other->Layer()); }

    Engine::LayerMask _layerMask;
    Engine::OptionalRef<Engine::Transform> _transform;
    Engine::OptionalRef<Engine::Collider> _col;
    int _inCount = 0;

    ENGINE_COMPONENT(TriggerReceiver, Engine::Component, _layerMask, _transform, _col)
};

}  // namespace Tarnwick
