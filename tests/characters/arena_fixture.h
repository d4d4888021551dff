#pragma once

#include <optional>

#include "characters/enemies/enemy_character.h"
#include "support/arena.h"
#include "support/engine_fixture.h"

namespace Testing {

/// An `Arena`, and a record of every hit that lands in it.
class ArenaFixture : public EngineFixture {
protected:
    /// An enemy that outlasts any test.
    static constexpr auto STURDY = Tarnwick::EEnemyType::Lava_ComodoDragon;
    /// It has 6 hit points.
    static constexpr auto FRAIL = Tarnwick::EEnemyType::Armadilo;

    struct Hit {
        Engine::Transform* victim;
        int damage;
        double time;
    };

    ArenaFixture() { Begin(); }

    /// Starts over. The dinosaur never lands a critical hit unless a test lets it.
    void Begin(int level = 1) {
        if (arena) {
            arena.reset();
            KillAndRestart();
        }
        hits.clear();
        arena.emplace(level);
        arena->Boost(Tarnwick::EStatType::Critical_Chance, -1.0f, Tarnwick::EStatUnit::Percent);
        Tarnwick::CharacterBase::OnDamagedEvent().Add(this, &ArenaFixture::Record);
    }

    Tarnwick::PlayableCharacter& Player() const { return arena->Player(); }
    Engine::Vector3 PlayerPosition() const { return Player().GetTransform().Position(); }

    /// Holds the stick towards a yaw of the world, and then lets go.
    void Steer(float yaw, double seconds, float deflection = 1.0f) {
        for (int frame = 0; frame < Engine::Math::RoundToInt(seconds * 60); ++frame) {
            arena->Push(yaw, deflection);
            Step();
        }
        Player().FinishMoveFactor();
    }

    static void Strike(Tarnwick::CharacterBase& victim, int damage) {
        Tarnwick::AttackData hit;
        hit.SetDamage(static_cast<float>(damage));
        victim.Damage(hit, nullptr);
    }

    std::vector<int> DamageTo(const Tarnwick::CharacterBase& victim) const {
        std::vector<int> damage;
        for (const Hit& hit : hits) {
            if (hit.victim == &victim.GetTransform()) damage.push_back(hit.damage);
        }
        return damage;
    }

    std::optional<Arena> arena;
    std::vector<Hit> hits;

private:
    void Record(Engine::Transform* victim, const Tarnwick::AttackData& hit) {
        hits.push_back({victim, hit.Damage(), Engine::Time::Scaled()});
    }
};

}  // namespace Testing
