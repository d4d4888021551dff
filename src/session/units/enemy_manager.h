#pragma once

#include <functional>
#include <optional>

#include "data/kinds/stat_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "session/units/enemy_save_data.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class EnemyCharacter;

/// Looks after every enemy of the scene: it starts them, pays out their experience, and keeps their respawn timers
/// running while the game is closed.
class EnemyManager : public Engine::Object {
public:
    using StatGetter = std::function<float(EStatType, EStatUnit)>;

    /// The enemy that died, and the experience that it gave.
    Engine::Event<Engine::Transform*, int> onEarnExpEvent;

    /// `onGetStat` gives the player's stats.
    void Init(bool isCullable, StatGetter onGetStat, Engine::Handler<Engine::Transform*, int> onEarnExp);
    void Release();
    void Save() const;

    void OnDieEnemy(EnemyCharacter* enemy);
    /// Heals all that are alive.
    void RestoreAllEnemys() const;

private:
    void CountChampionKill(const EnemyCharacter& champion);
    void SaveRegenData() const;
    void SaveKillCount() const;

    std::vector<Engine::Ref<EnemyCharacter>> _enemys;
    std::optional<EnemySaveData::KillCounts> _killCountDict;
    StatGetter _onGetStat;
};

}  // namespace Tarnwick
