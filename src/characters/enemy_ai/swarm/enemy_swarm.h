#pragma once

#include <vector>

#include "characters/enemy_ai/path_helper.h"
#include "characters/enemy_ai/swarm/enemy_swarm_fsm.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class EnemyCharacter;

/// A herd that roams along a path in formation. Each member still fights, flees, dies and respawns on its own.
class EnemySwarm : public Engine::Component, public IEnemySwarmActions {
public:
    /// After its members' `Init`. With unequal numbers of members and slots it stays inert.
    void Init();
    void Release();

    const Path* OwnPath() const override { return PathHelper::TryGetPath(_pathID); }
    float IdleDuration() const override { return _idleDuration; }
    bool IsArrived() override;
    void SetSwarmState(EEnemySwarmStateType type) override;
    void SetPoint(const Engine::Transform& point) override;

private:
    void Update() override { _fsm.Update(); }

    std::vector<Engine::Ref<EnemyCharacter>> _enemies;
    std::vector<Engine::Ref<Engine::Transform>> _formations;  ///< A slot for each member, in the same order.
    Engine::Ref<Engine::Transform> _rootFormation;            ///< The parent of the slots.
    int _pathID = -1;
    float _idleDuration = 0.0f;

    EnemySwarmFSM _fsm;
    bool _isInitialize = false;

    ENGINE_COMPONENT(EnemySwarm, Engine::Component, _enemies, _formations, _rootFormation, _pathID, _idleDuration)
};

/// Sets every swarm of the scene going.
class EnemySwarmInitializer {
public:
    void Init() const;
};

}  // namespace Tarnwick
