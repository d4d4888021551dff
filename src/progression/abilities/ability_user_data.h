#pragma once

#include "data/kinds/ability_type.h"
#include "engine/core/ordered_map.h"

namespace Tarnwick {

/// The level of each ability, saved as two parallel lists: the names in one file and the levels in another.
class AbilityUserData {
public:
    /// Asking for an ability adds it, at level 0, to those that are saved.
    int GetLevel(EAbilityType type) { return abilityLevelDict[type]; }
    void SetLevel(EAbilityType type, int level) { abilityLevelDict[type] = level; }
    bool Contains(EAbilityType type) const { return abilityLevelDict.contains(type); }

    /// Each level is brought into the range that its table row allows.
    bool TryLoad();
    void Save() const;

private:
    Engine::OrderedMap<EAbilityType, int> abilityLevelDict;
};

}  // namespace Tarnwick
