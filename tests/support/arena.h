#pragma once

#include <vector>

#include "characters/player/playable_character.h"
#include "data/kinds/enemy_type.h"
#include "session/units/ally_unit_manager.h"

namespace Tarnwick {
class DropItem;
}

namespace Testing {

/// The shipped dinosaur, allies, enemies and pools on an empty plain, with no session, interface or map around them.
class Arena {
public:
    /// The dinosaur stands at the origin, facing +z, with its base stats.
    explicit Arena(int level = 1);

    Tarnwick::PlayableCharacter& Player() const { return *_player; }
    Tarnwick::AllyUnitManager& Allies() { return _allies; }

    /// At its level 1, in the next slot of the formation.
    Tarnwick::AllyUnit& AddAlly(int id);
    static Tarnwick::EnemyCharacter& AddEnemy(Tarnwick::EEnemyType type, Engine::Vector3 position);
    /// An enemy that takes its blows and does nothing.
    static Tarnwick::EnemyCharacter& AddDummy(Tarnwick::EEnemyType type, Engine::Vector3 position);
    /// The pieces that are out of their pool.
    static std::vector<Tarnwick::DropItem*> Drops();

    /// Adds to one of the dinosaur's stats, in place of what this added before.
    void Boost(Tarnwick::EStatType type, float value, Tarnwick::EStatUnit unit = Tarnwick::EStatUnit::Value) const;
    /// One frame's push of the stick, towards a yaw of the world.
    void Push(float yaw, float deflection = 1.0f) const;

private:
    Engine::Ref<Tarnwick::PlayableCharacter> _player;
    Tarnwick::AllyUnitManager _allies;
};

}  // namespace Testing
