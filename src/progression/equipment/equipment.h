#pragma once

#include <vector>

#include "data/kinds/stat_type.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class CharacterBase;
class Equipment_Gun;
class TriggerReceiver_AttackRange;

/// The armament on a model of the player's dinosaur: it picks the nearest enemy in range for all its guns.
class Equipment : public Engine::Component {
public:
    /// At level 1. The range is multiplied by the player's level, up to `MAX_RANGE_SCALE`.
    static constexpr float GUN_FIRE_RANGE = 9.0f;
    static constexpr int MAX_RANGE_SCALE = 3;

    void Init(CharacterBase* owner);
    /// Guns heed `Gun_Damage` and `Gun_Speed`.
    void SetStat(EStatType type, float value);
    void DisableAttack();
    void EnableAttack();
    /// Drops the target if it is `target`, or if that is null.
    void CheckDisableTarget(const Engine::Transform* target);

    Engine::Transform* Target() const { return _target; }

private:
    static float RangeScale();

    void Update() override;
    void CheckTargetByCollider(Engine::Collider* collider);
    void SetTarget(Engine::Transform* target);
    float SqrDistanceTo(const Engine::Transform& other) const;

    std::vector<Engine::Ref<Equipment_Gun>> _guns;
    Engine::Ref<TriggerReceiver_AttackRange> _triggerReceiver;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<CharacterBase> _targetCharacter;

    ENGINE_COMPONENT(Equipment, Engine::Component, _guns, _triggerReceiver)
};

}  // namespace Tarnwick
