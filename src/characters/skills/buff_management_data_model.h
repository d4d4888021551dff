#pragma once

#include <functional>

#include "characters/buff_data.h"
#include "data/kinds/stat_type.h"
#include "engine/core/event.h"

namespace Tarnwick {

/// The buffs that allies grant the player: one value per kind and ally, each a contribution to the player's stats.
class BuffManagementDataModel {
public:
    using AddCallback = std::function<void(EStatType type, EStatUnit unit, int hash, float value, bool isShow)>;
    using RemoveCallback = std::function<void(EStatType type, int hash)>;

    /// Only the first call counts.
    static void Init(AddCallback onAddBuff, RemoveCallback onRemoveBuff);
    /// An ally's first value of a kind stays.
    static void AddBuff(EBuffType type, EStatUnit statUnit, int allyID, float value);
    static void RemoveBuff(EBuffType type, int allyID);
    /// The sum over all allies.
    static float GetBuffValues(EBuffType type);
    static Engine::Event<>& OnRefreshBuff();
};

/// The buffs that one ally grants all allies: one value per kind and granting ally.
class AllyBuffManagementDataModel {
public:
    static void Init();
    /// An ally's first value of a kind stays. The granting skill counts the duration and removes the buff itself.
    static void AddBuff(EBuffType type, int allyID, float value, float duration);
    static void RemoveBuff(EBuffType type, int allyID);
    /// The sum over all allies.
    static float GetBuffValues(EBuffType type);
    /// True after an addition, false after a removal.
    static Engine::Event<bool>& OnRefreshBuff();
};

}  // namespace Tarnwick
