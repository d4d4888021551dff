#pragma once

#include <functional>
#include <string_view>

#include "data/kinds/item_type.h"
#include "engine/core/curve.h"
#include "engine/physics/rigid_body.h"
#include "session/camera/cullable.h"
#include "session/pools/ingame_object.h"

namespace Engine {
class Outline;
class Renderer;
}  // namespace Engine

namespace Tarnwick {

/// A pick-up. It can be taken once it has touched the ground, and sinks away if nobody does.
class Item : public IngameObject, public ICullable, public Engine::ICollisionListener {
public:
    /// The item behind a collider, or null.
    static Item* Identify(const Engine::Collider* collider);
    /// The sound and the tap of an item that enters or leaves the cargo.
    static void PlayPickUpFeedback();

    EItemType ItemType() const { return _itemType; }
    int CurrencyValue() const { return _currencyValue; }
    bool CanAbsorb() const { return _canAbsorb; }

    /// Calls back, flies to the target in an arc and returns to the pool; does nothing if it cannot be taken now.
    void Absorb(const Engine::Curve& absorbCurve, float absorbTime, Engine::Transform* targetTf,
                float bezierHeightOffset, const std::function<void(Item*)>& onStartAbsorb);
    /// Throws it: `force` and `torque` are impulses on top of `initVelocity`.
    void AddForceTorque(Engine::Vector3 force, Engine::Vector3 torque, Engine::Vector3 initVelocity);
    /// A stacked item is moved by whoever holds it, and cannot be taken.
    void SetStackState(bool isStack, bool canAbsorb);
    /// Seconds on the ground before it sinks; never if negative. It outlasts the item's return to the pool.
    void SetWaitTime(float time) { _waitTimeFromStartDisappear = time; }
    /// Back to the pool, whatever it is doing.
    void ReturnForced();

    bool IsCulling() const override { return _isCulling; }
    void EnableCull() override { SetCulling(true); }
    void DisableCull() override { SetCulling(false); }

    void OnGet() override;

protected:
    void OnInit() override;
    void OnRelease() override;

    Engine::OptionalRef<Engine::Outline> _outline;
    Engine::OptionalRef<Engine::Collider> _col;
    Engine::OptionalRef<Engine::RigidBody> _rigid;
    Engine::OptionalRef<Engine::Renderer> _renderer;
    int _currencyValue = 1;

private:
    static constexpr std::string_view STRING_GROUND = "Ground";
    static constexpr float DISAPPAER_Y_VALUE = 1.0f;
    static constexpr float MAX_DISAPPEAR_TIME = 1.0f;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void Disappear();
    void SetCulling(bool isCulling);
    void SetOutlined(bool isOutlined);
    void SetSimulated(bool isSimulated);
    Engine::Routine Co_Disappear();
    Engine::Routine Co_Absorb(Engine::Curve absorbCurve, float absorbTime, Engine::Ref<Engine::Transform> target,
                              float bezierHeightOffset);

    Engine::Curve _absorbScaleCurve = Engine::Curve::Constant(1);
    EItemType _itemType = EItemType::Unknown;
    bool _isDisappear = false;
    float _waitTimeFromStartDisappear = 0.0f;

    bool _canAbsorb = false;
    bool _isStack = false;
    bool _isCulling = false;
    Engine::RoutineHandle _coAbsorb;
    Engine::RoutineHandle _coDisappear;

    ENGINE_COMPONENT(Item, IngameObject, _outline, _col, _rigid, _renderer, _absorbScaleCurve, _itemType,
                     _currencyValue, _isDisappear, _waitTimeFromStartDisappear)
};

/// A piece of a drop, worth what the emitter says.
class DropItem : public Item {
public:
    void SetCurrencyValue(int value) { _currencyValue = value; }
    void OnReturn() override;

    ENGINE_COMPONENT(DropItem, Item)
};

}  // namespace Tarnwick
