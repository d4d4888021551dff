#pragma once

#include <memory>

#include "characters/attack_data.h"
#include "characters/buff_data.h"
#include "characters/character.h"
#include "characters/character_stat_data.h"
#include "characters/stats/character_stat.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class CharacterModel;

/// The base of the player, the allies and the enemies: hit points, stats, a model and a target.
///
/// `Damage` re-enters: a kill may clear the attacker's target and switch the session's state before it returns.
class CharacterBase : public Engine::Component, public ICharacter {
public:
    /// How fast a character turns towards its target.
    static constexpr float ROTATE_SPEED = 5.0f;

    /// The character behind a collider, or null.
    static CharacterBase* Identify(const Engine::Collider* collider);
    /// While this is off, nothing in the field takes damage.
    static bool CanDamage();
    static void SetCanDamage(bool canDamage);
    /// Who was hit, and the hit after reduction.
    static Engine::Event<Engine::Transform*, const AttackData&>& OnDamagedEvent();

    void Init();
    void Release();
    bool IsInitialized() const { return _isInitialize; }
    void Attack() { OnAttack(); }

    bool IsDie() override;
    Engine::Transform& GetTransform() const final { return Component::GetTransform(); }
    float Radius() override;
    float MoveSpeed() override;
    CharacterBase* Target() const override { return _target; }
    bool IsInRange() override { return _isInRange; }
    void SetIsInRange(bool isInRange) { _isInRange = isInRange; }
    void Damage(AttackData& data, ICharacter* target) override;
    void RestoreHP(int value) override;
    void RestoreHPAll();

    /// In whole points, from the layered stats or else from the record.
    int HP() const;
    CharacterModel* Model() const { return _model; }

    // Without layered stats these do nothing, or give -1.
    void ChangeStat(EStatType type, EStatUnit unit, int hash, float value, bool isShow);
    void RemoveStat(EStatType type, int hash);
    float GetFinalStat(EStatType type) const;
    float GetStatByUnit(EStatType type, EStatUnit unit) const;
    void RegistChangedStat(StatListener listener);
    void UnregistChangedStat(const StatListener& listener);

protected:
    /// Initialises `_model` and hooks its clip events to this character.
    void Init_Model();
    void RegistIdentifier();
    void UnregistIdentifier();
    /// Whether `other` is no further away than `range` plus its own radius.
    bool CanReach(ICharacter& other, float range) const;
    /// One frame's share of the turn towards the target.
    void TurnTowardsTarget();

    /// Creates `_data`. False leaves the character idle, and it tries again when next asked for its numbers.
    virtual bool OnTryInit() = 0;
    virtual void OnRelease() = 0;
    virtual void OnUpdate() {}
    virtual void LookAtTarget() {}
    virtual void RegenHp() {}
    virtual void OnRecoveryDone() {}
    /// The hit points have dropped; `target` is the attacker, or null.
    virtual void OnDamaged([[maybe_unused]] int damage, [[maybe_unused]] ICharacter* target) {}
    virtual void OnDie() {}
    /// The attack clip has reached its blow.
    virtual void OnHit() {}
    /// Every frame, after `OnUpdate`.
    virtual void OnAttack() {}
    virtual void OnRefreshBuff() {}
    virtual void OnSkill() {}
    virtual void OnSkillDone() {}

    Engine::OptionalRef<Engine::Collider> _col;
    Engine::OptionalRef<CharacterModel> _model;
    /// Shared, so that a subclass can keep the same record under its own type.
    std::shared_ptr<CharacterStatData> _data;
    std::unique_ptr<CharacterStat> _stat;  ///< Only the player has layered stats.
    float _hp = 0.0f;                      ///< Goes with `_stat`; everyone else's hit points are in `_data`.
    Engine::OrderedMap<int, BuffData> _buffDict;
    AttackData _attackData;
    Engine::Ref<CharacterBase> _target;
    bool _isInitialize = false;
    bool _isUsingSkill = false;
    bool _isAttacking = false;

private:
    void Update() final;
    void InitIfNeeded();
    void Cal_HealthPoint(AttackData& data);

    bool _isInitializing = false;
    bool _isReleased = false;
    bool _isInRange = false;

    ENGINE_COMPONENT(CharacterBase, Engine::Component, _col, _model)
};

}  // namespace Tarnwick
