#pragma once

#include <functional>
#include <memory>

#include "characters/enemy_ai/enemy_actions.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class AttackAreaData;
class AttackPatternData;

/// The values of `AttackPatternData::type`.
enum class EAttackPatternType : int {
    Unknown = 0,
    Normal = 1,
    DragonBreath = 2,
};

/// One telegraphed attack: it waits for the target to come into its area, plays its animation, and asks for the next.
///
/// Dealing damage may kill the target and so `Stop` the pattern in the middle of its own update.
class AttackPattern {
public:
    /// Null for a row of an unknown type, or (with an error) without an area.
    static std::unique_ptr<AttackPattern> Create(const AttackPatternData& data);

    /// Without a row or an area it logs an error and stays inert.
    explicit AttackPattern(const AttackPatternData* data);
    virtual ~AttackPattern() = default;

    void Init(std::function<void()> onChangeAttack, IEnemyActions& actions);
    /// Takes the enemy's present target.
    void Start();
    void Stop();
    void Update();

protected:
    static constexpr float COMPLETION_PROGRESS = 0.99f;

    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    bool IsInRange() const;
    /// Starts the animation, stretched to the row's duration, once the target is in range.
    void PlayAnim();
    bool IsAnimPlaying() const;
    void LookAtTarget() const;
    void ChangeAttack() const { _onChangeAttack(); }

    const AttackPatternData* _rawData;
    const AttackAreaData* _areaRawData = nullptr;
    IEnemyActions* _actions = nullptr;
    Engine::Ref<Engine::Transform> _ownerTf;
    Engine::Ref<Engine::Transform> _targetTf;
    float _currAnimProgress = 0.0f;

private:
    bool IsUsable() const { return _areaRawData && _actions; }
    void SetAnimParam(bool isOn);

    int _animParamHash = -1;
    bool _isAnimOn = false;
    std::function<void()> _onChangeAttack;
};

}  // namespace Tarnwick
