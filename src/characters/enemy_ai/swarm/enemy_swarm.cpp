/*
 * Ties swarm members to their formation slots and passes the state machine's orders on to them.
 * Init pairs member i with slot i and starts the machine, which then drives the swarm through the
 * actions implemented here.
 */
#include "characters/enemy_ai/swarm/enemy_swarm.h"

#include <algorithm>

#include "characters/enemies/enemy_character.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EnemySwarm)

void EnemySwarm::Init() {
    if (_isInitialize || _enemies.size() != _formations.size()) return;

    // Slots come first: starting the machine enters a state, which may at once send the members to
    // them.
    for (std::size_t i = 0; i < _enemies.size(); ++i) _enemies[i]->SetTarget(_formations[i]);
    _fsm.Init(this, *this);
    _isInitialize = true;
}

void EnemySwarm::Release() {
    _fsm.Release();
    _isInitialize = false;
}

bool EnemySwarm::IsArrived() {
    // A dead member lying at its slot must not end the move.
    return std::ranges::any_of(_enemies,
                               [](EnemyCharacter* enemy) { return enemy && !enemy->IsDie() && enemy->IsArrived(); });
}

void EnemySwarm::SetSwarmState(EEnemySwarmStateType type) {
    for (EnemyCharacter* enemy : _enemies) {
        if (enemy) enemy->SetSwarmState(type);
    }
}

void EnemySwarm::SetPoint(const Transform& point) {
    _rootFormation->SetPosition(point.Position());
}

void EnemySwarmInitializer::Init() const {
    const std::vector<EnemySwarm*> swarms = Scene::FindAll<EnemySwarm>();
    if (swarms.empty()) Log::Warning("[EnemySwarmInitializer] 필드에 Enemy가 없습니다.");
    for (EnemySwarm* swarm : swarms) swarm->Init();
}

}  // namespace Tarnwick
