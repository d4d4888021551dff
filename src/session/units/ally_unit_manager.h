#pragma once

#include <optional>
#include <vector>

#include "characters/stats/stat_info.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class AllyUnit;
class CharacterBase;

/// Keeps a unit in the field for each ally of the team, and leads them with the player's dinosaur.
class AllyUnitManager : public Engine::Object {
public:
    static constexpr int MAX_UNIT_COUNT = 20;

    // These two act on the first manager that was initialised.
    static void AddUnit(int allyID);
    static void RemoveUnit(int allyID);

    /// Once. `transforms` are the formation's places, which the units take in the order in which they came.
    void Init(std::vector<Engine::Ref<Engine::Transform>> transforms, CharacterBase* player, StatReader onGetStat);
    void Release();

    int UnitCount() const { return static_cast<int>(_allyUnits.size()); }
    /// Removes the units of allies that have left the team, and adds those that have joined it.
    void RefreshAllyUnits();
    void OnAddUnit(int allyID);
    void OnRemoveUnit(int allyID);
    void AddUnit(AllyUnit* unit);
    /// Forgets a unit that has died; it comes back when the team next changes.
    void RemoveUnit(AllyUnit* unit);

    // Each of these goes to every unit.
    void UpdateDestination() const;
    void UpdateTarget(CharacterBase* target) const;
    void StopUpdateTarget() const;
    void ResetFormation() const;
    void ChangeSpeedAndScaleByPlayerLevel(int level) const;
    void RefreshStat(bool isBuff) const;

private:
    void UnloadAllyUnit(const std::vector<int>& team);
    void LoadAllyUnit(const std::vector<int>& team);
    void OnUnitDied(AllyUnit* unit) { RemoveUnit(unit); }
    AllyUnit* FindUnit(int allyID) const;
    /// The units that still exist, in a list that does not change under a loop.
    std::vector<AllyUnit*> Units() const;
    Engine::Transform* FormationSlot(std::size_t index) const;

    std::vector<Engine::Ref<AllyUnit>> _allyUnits;
    std::vector<Engine::Ref<Engine::Transform>> _transforms;
    Engine::Ref<CharacterBase> _player;
    std::optional<StatReader> _onGetStat;
    bool _isInitialized = false;
};

}  // namespace Tarnwick
