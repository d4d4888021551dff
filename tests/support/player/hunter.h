#pragma once

#include <optional>

#include "support/player/surroundings.h"

namespace Testing {

/// The scripted player's judgement in a fight: whom to attack, when to step aside and when to run.
class Hunter {
public:
    Hunter(const Surroundings& world, bool knowsTheMap) : _world(world), _knowsTheMap(knowsTheMap) {}

    /// The enemy that pays best for the time it takes, of those that can be reached and beaten; null if there is none.
    const Tarnwick::EnemyCharacter* ChoosePrey();
    /// How near the dinosaur must be to bite that enemy.
    float Reach(const Tarnwick::EnemyCharacter& enemy) const;
    /// The way out of a blow that a champion is winding up, or out of lava.
    std::optional<Engine::Vector3> Escape();
    /// Whether an enemy is after the dinosaur, or is being bitten.
    bool IsInFight() const;
    bool IsBadlyHurt() const;

private:
    void ListReachable();
    float SecondsToKill(const Tarnwick::EnemyCharacter& enemy) const;
    bool CanBeat(const Tarnwick::EnemyCharacter& enemy) const;

    const Surroundings& _world;
    bool _knowsTheMap;
    Surroundings::List<Tarnwick::EnemyCharacter> _reachable;
    int _reachableAtLevel = 0;
    float _damagePerSecond = 1;
    Engine::Ref<const Tarnwick::EnemyCharacter> _prey;
};

}  // namespace Testing
