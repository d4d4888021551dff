#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "characters/character_base.h"
#include "characters/enemy_ai/enemy_actions.h"
#include "characters/enemy_ai/swarm/enemy_swarm_state_type.h"
#include "data/kinds/enemy_type.h"
#include "session/audio/audio_name.h"
#include "session/camera/cullable.h"

namespace Engine {
class NavAgent;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class EnemyAIFSM;
class EnemyInfoView;
class EnemyModel;
class EnemyStatData;
class GunController;
class TriggerReceiver;

/// The body of an enemy: it walks, notices and hits the player, heals, dies and drops its loot. What it does when is
/// decided by its `EnemyAIFSM`.
///
/// Only the player can be its target, and only a hit in the player's name makes it react.
class EnemyCharacter : public CharacterBase, public IEnemyActions, public ICullable {
public:
    EnemyCharacter();
    ~EnemyCharacter() override;

    /// Raised at every death, before the drops burst.
    static Engine::Event<EnemyCharacter*>& OnDieEvent();

    EEnemyType EnemyType() const { return _type; }
    // These four come from its row: until `Init` they are -1, empty, unknown and false.
    int ID() const;
    std::string Name() const;
    EEnemyRarityType Rarity() const;
    bool IsOfflineRegen() const;
    /// The player's level below which it takes no notice.
    int DetectLevel() const { return _detectLevel; }
    /// Where its drops burst from; null if that is its own position.
    Engine::Transform* ResourceTf() const { return _resourceTf; }
    EEnemyAIStateType AIState() const;
    bool IsRegenState() const { return AIState() == EEnemyAIStateType::Regen; }

    /// Restores a saved respawn wait of which `leftTime` seconds have passed, if it respawns while the game is closed.
    void ShowDelayTime(float leftTime);
    /// Gives it its slot in a swarm, unless it has one.
    void SetTarget(Engine::Transform* target);
    void SetSwarmState(EEnemySwarmStateType swarmType);

    bool IsArrived() override;
    bool IsInSwarm() const override { return _isInSwarm; }
    float GenElapsedTime() const override;
    float RemainingDistPercentage() override;
    Engine::Vector3 OriginPos() const override { return _originPos; }
    Engine::Transform* TargetTf() const override;
    Engine::Transform* OwnerTf() const override { return &GetTransform(); }
    Engine::Transform* CenterTf() const override;
    Engine::Transform* PointerTf() const override;
    Engine::Transform* GenTimerTf() const override { return _genTimerTf; }
    Engine::Transform* Formation() const override { return _formation; }
    void MoveDestination(EEnemyAIStateType type, Engine::Vector3 destination, float moveSpeed) override;
    void MoveModelLocalPos(Engine::Vector3 pos) override;
    void StopMovement(EEnemyAIStateType type) override;
    void SetActiveModel(EEnemyAIStateType type, bool isActive, float delay) override;
    void PlayAnimation(EEnemyAIStateType type, const AnimData& animData) override;
    void PlayAttackPs() override;
    void StopAttackPs() override;
    void Warp(Engine::Vector3 pos) override;
    int CurrAnimHash() const override;
    float CurrAnimNormalizedTime() const override;
    using CharacterBase::Damage;
    /// The hit of an attack pattern. The player's heavy leather lessens it here, and again as damage reduction.
    void Damage(int damage) override;
    void PlayAnim(const AnimData& animData) override;
    void ResetAnimSpeed() override;
    void ChangeAnimLength(int animStateHash, float length) override;

    bool IsCulling() const override { return _isCulling; }
    void EnableCull() override { SetCulling(true); }
    void DisableCull() override { SetCulling(false); }

private:
    /// Enemies walk through each other rather than jostle.
    static constexpr float FIXED_AGENT_RADIUS = 0.01f;
    static constexpr float NAVMESH_SAMPLEPOS_MAX_DIST = 10.0f;

    bool OnTryInit() override;
    void OnRelease() override;
    void OnUpdate() override;
    void RegenHp() override;
    void OnDamaged(int damage, ICharacter* target) override;
    void OnDie() override;
    void OnHit() override;
    void OnDisable() override;

    void OnChangedState(EEnemyAIStateType state);
    void OnDetectorEnter(Engine::Collider* other);
    void OnDetectorExit(Engine::Collider* other);
    void LoseTarget();
    void ShowAlert(bool isShown) const;
    void SetCulling(bool isCulling);
    void EmitDropItem();

    /// Switches the agent on and puts it on the mesh. A failure is logged in the name of `funcName`.
    bool TryReadyAgent(EEnemyAIStateType type, std::string_view funcName);
    bool TryPutOnMesh(float maxDistance, std::string_view funcName);
    void ReportMissingAgent(EEnemyAIStateType type, std::string_view funcName) const;
    void ReportOffMesh(std::string_view funcName) const;

    Engine::Routine Co_ActiveModel(bool isActive, float delay);
    void Invoke_SetActiveModel(bool isActive);

    void ShowInfoView();
    void RefreshInfoView() const;
    void DeallocateEnemyInfoView();

    Engine::Ref<Engine::NavAgent> _agent;
    Engine::OptionalRef<TriggerReceiver> _triggerReceiver;  ///< Its sight.
    Engine::OptionalRef<GunController> _gunController;      ///< With one, its hits become shots.
    Engine::OptionalRef<Engine::SceneObject> _exclamationMarkGo;
    AudioName _deadSFX = AudioName::None;
    EEnemyType _type = EEnemyType::Unknown;
    Engine::OptionalRef<Engine::Transform> _resourceTf;
    Engine::OptionalRef<Engine::Transform> _genTimerTf;
    Engine::OptionalRef<Engine::ParticleSystem> _attackPs;  ///< What it breathes.
    Engine::Ref<Engine::Transform> _infoViewRootTf;
    float _infoViewHeightOffsetPerCamHeight = 0.1f;
    int _pathID = -1;
    bool _isInSwarm = false;
    int _detectLevel = -1;

    std::shared_ptr<EnemyStatData> _enemyStatData;
    std::unique_ptr<EnemyAIFSM> _fsm;  ///< Never null; it has no states until `Init`.
    Engine::Ref<EnemyModel> _enemyModel;
    Engine::Ref<EnemyInfoView> _enemyInfoView;
    Engine::Ref<Engine::Transform> _formation;
    Engine::RoutineHandle _coActiveModel;
    Engine::Vector3 _originPos{};
    float _recoveryTime = 0.0f;
    float _destDist = 0.0f;  ///< The straight distance to the last destination when it was ordered.
    bool _isCulling = false;

    ENGINE_COMPONENT(EnemyCharacter, CharacterBase, _agent, _triggerReceiver, _gunController, _exclamationMarkGo,
                     _deadSFX, _type, _resourceTf, _genTimerTf, _attackPs, _infoViewRootTf,
                     _infoViewHeightOffsetPerCamHeight, _pathID, _isInSwarm, _detectLevel)
};

}  // namespace Tarnwick
