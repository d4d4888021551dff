#pragma once

#include <vector>

#include "characters/character_base.h"
#include "characters/model/anim_data.h"
#include "characters/player/hp_data.h"
#include "characters/player/steerable.h"
#include "engine/core/math.h"

namespace Tarnwick {

class Absorber;
class Consumer;
class Egg;
class EnemyCharacter;
class Equipment;
class EquipmentDef;
class FormationTransformList;
class ParticleController;
class PlayerModel;
class TriggerReceiver_AttackRange;

/// The dinosaur that the player steers. It walks where the joystick points and bites the nearest enemy by itself.
class PlayableCharacter : public CharacterBase, public IPlayableCharacter {
public:
    Engine::Event<> OnMoveChangedEvent;                  ///< After every step.
    Engine::Event<CharacterBase*> OnTargetEnabledEvent;  ///< When an attack starts, and at each of its blows.
    Engine::Event<> OnTargetDisabledEvent;               ///< When a fight is over, and every 2 s without one.
    Engine::Event<> OnDieEvent;
    Engine::Event<> OnCriticalAttackEvent;
    Engine::Event<HPData> OnChangedHPEvent;
    Engine::Event<> OnCriticalDamagedEvent;
    /// It ran into a level gate: where to say so, and the level that opens the gate.
    Engine::Event<Engine::Vector3, int> OnTriggerObstacleEvent;

    void Start_InGame() { RefreshAbility(); }
    void RefreshAbility();
    void Save() const;

    void UpdateMoveFactor(float radian, float factor) override;
    void FinishMoveFactor() override;
    /// Whether the joystick is held, even if something blocks the way.
    bool IsSteered() const { return _isMoving; }
    /// Stands still to the eye, without ending the steering.
    void StopAnimIdleWalk();
    void PlayAnimWakeUp();

    /// Back on its feet after a defeat.
    void SetAlive();
    /// Announces the hit points.
    void RefreshHP();
    void RestoreHPWithFX(bool isPlayFX);

    void LevelUp(int level);
    /// Grows into the skin and the size of the present level.
    void ChangeModel(int level);

    bool IsCarry() const { return _egg.Get() != nullptr; }
    void CarryEgg(Egg* egg);
    /// Hands the egg over; null without one.
    Egg* PullEgg();

    Absorber* GetAbsorber() const { return _absorber; }
    const std::vector<Engine::Ref<Engine::Transform>>& Formations() const;

private:
    static constexpr float RECOVERY_DELAY_TIME = 5.0f;
    static constexpr float ROTATE_FACTOR = 15.0f;
    static constexpr float DIRECTION_FACTOR = 1.5f;
    static constexpr float ATTACK_COUNT_DELAY = 0.1f;
    static constexpr float LEVEL_UP_SFX_PITCH = 1.2f;
    static constexpr int MODEL_SCALE_FACTOR = 25;
    /// The camera's yaw, which turns the stick's "up" into up the screen.
    static constexpr float MOVE_DEGREE = 45.0f;

    bool OnTryInit() override;
    void OnRelease() override;
    void OnUpdate() override;
    void LookAtTarget() override;
    void RegenHp() override;
    void OnRecoveryDone() override { RefreshHP(); }
    void OnDamaged(int damage, ICharacter* target) override;
    void OnDie() override;
    void OnHit() override;
    void OnAttack() override;
    void OnRefreshBuff() override { RefreshHP(); }

    void OnRefreshRewardBuff() { OnRefreshBuff(); }
    void RefreshStat(const StatInfo& info);
    bool CheckFloorObstacle();

    void OnTriggerStayProcess(Engine::Collider* collider);
    void OnTriggerExitProcess(Engine::Collider* collider);
    void DisableTarget(EnemyCharacter* enemy);
    void CheckNonAttackTime();
    void StopAttack();
    Engine::Routine Co_Hit();
    void Strike(CharacterBase& target);

    void OnChangeEquip(const EquipmentDef& def);
    void ChangeMaterialAndScale(const EquipmentDef* def, bool immediateScale);
    void ScaleFormation();
    void ScaleParticles(int level);
    void SetModelCarryingEgg();
    void Animate(const AnimData& data);

    Engine::OptionalRef<Absorber> _absorber;
    Engine::OptionalRef<Consumer> _consumer;
    Engine::Ref<ParticleController> _particleController;
    Engine::OptionalRef<TriggerReceiver_AttackRange> _triggerReceiver;
    Engine::Ref<FormationTransformList> _formationTransformList;

    Engine::Ref<PlayerModel> _playerModel;
    Engine::Ref<Equipment> _equipment;
    Engine::Ref<Egg> _egg;
    int _obstacleLayer = -1;
    bool _isMoving = false;
    float _recoveryTime = 0.0f;
    float _checkNonAttackTime = 0.0f;

    ENGINE_COMPONENT(PlayableCharacter, CharacterBase, _absorber, _consumer, _particleController, _triggerReceiver,
                     _formationTransformList)
};

}  // namespace Tarnwick
