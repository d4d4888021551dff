#pragma once

#include <memory>

#include "characters/character_base.h"
#include "characters/model/anim_data.h"
#include "engine/core/math.h"

namespace Engine {
class NavAgent;
}

namespace Tarnwick {

class AllySkillController;
class AllyUnitModel;
class AllyUnitStatData;
class EnemyCharacter;
enum class EEffectType : int;

/// An equipped ally in the field. It keeps to its slot beside the dinosaur and joins its fights; nothing attacks it.
class AllyUnit : public CharacterBase {
public:
    /// For whoever owns the units. No damage reaches an ally, so it is never raised.
    static Engine::Event<AllyUnit*>& OnDieEvent();

    AllyUnit();
    ~AllyUnit() override;

    /// Gives the unit its numbers, its model and its skills; comes before `Init`.
    void LoadAllyData(int allyID);
    int ID() const { return _id; }
    CharacterBase* Player() const { return _player; }
    void SetPlayer(CharacterBase* player) { _player = player; }
    void RegistOnGetStat(StatReader reader);
    void UnregistOnGetStatData(const StatReader& reader);

    bool IsArrived() const;
    bool IsInRange() override;

    /// Follows a formation slot, unless it is busy fighting.
    void UpdateDestination(Engine::Transform* tf, bool immediate = false);
    /// Joins a fight, unless it has one or stands idle.
    void UpdateTarget(CharacterBase* target);
    /// Leaves the fight and runs back to its slot.
    void StopUpdateTarget();
    /// Drops everything and snaps back to its slot.
    void ResetFormation();
    void Warp(Engine::Vector3 position);

    void ChangeSpeedAndScaleByPlayerLevel(int level);
    /// The ally-wide buffs have changed; `isBuff` if one was added.
    void RefreshStat(bool isBuff);
    /// Withdraws all that its skills have granted, to the player and to the other allies; comes before its removal.
    void RemovePlayerBuff();

protected:
    virtual void OnMove() {}
    virtual void OnStop() {}

private:
    static constexpr float MAX_DISTANCE_FROM_TARGET = 20.0f;
    static constexpr float MAX_WARP_DISTANCE_FROM_TARGET = MAX_DISTANCE_FROM_TARGET * 2.0f;
    static constexpr float SQR_DISTANCE_FROM_TARGET = MAX_DISTANCE_FROM_TARGET * MAX_DISTANCE_FROM_TARGET;
    static constexpr float SQR_WARP_DISTANCE_FROM_TARGET =
        MAX_WARP_DISTANCE_FROM_TARGET * MAX_WARP_DISTANCE_FROM_TARGET;
    static constexpr float ATTACK_MOVE_SPEED_FACTOR = 2.5f;
    static constexpr float CHARGE_MOVE_SPEED = 1.2f;  ///< The factor of the way back to the slot.
    static constexpr float WAIT_WARP_FORMATION_TIME = 2.0f;

    bool OnTryInit() override;
    void OnRelease() override;
    void OnUpdate() override;
    void LookAtTarget() override;
    void OnDie() override;
    void OnHit() override;
    void OnAttack() override;
    void OnRefreshBuff() override;
    void OnSkill() override;
    void OnSkillDone() override;

    void LoadModel();
    void ChangeMoveSpeed();
    void SetReturnSpeed();
    bool HasAgent() const;
    void StopDestination();
    void CheckFormationDistance();
    Engine::Routine Co_WarpFormation();
    void StartAttack();
    void DisableTarget(EnemyCharacter* enemy);
    /// Leaves the fight, and switches its skills off too.
    void StandDown();
    void LeaveFight();
    void OnAnimSkill(bool isPlay, const AnimData& skillValue);
    void Animate(const AnimData& data);

    Engine::Ref<Engine::NavAgent> _agent;

    int _id = -1;
    Engine::Ref<Engine::Transform> _formation;
    Engine::Ref<CharacterBase> _player;
    float _attackMoveSpeed = 0.0f;
    Engine::Ref<AllyUnitModel> _allyUnitModel;
    std::shared_ptr<AllyUnitStatData> _allyUnitStatData;
    std::unique_ptr<AllySkillController> _skillController;
    EEffectType _attackEffectType;
    Engine::RoutineHandle _coWarpFormation;

    ENGINE_COMPONENT(AllyUnit, CharacterBase, _agent)
};

}  // namespace Tarnwick
