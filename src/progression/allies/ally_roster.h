#pragma once

#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_slot_inst.h"

namespace Tarnwick {

/// The `AllyManagementManager`'s instances, and the way from the tables and the two save files to them.
struct AllyRoster {
    AllySlots slots;
    AllyDict allies;

    /// Reads each file whose instances are still missing. The two are judged apart.
    void Load();
    /// Adds what the tables have and the files had not, and unlocks the slots that everyone gets.
    void FillDefaults();
    void Save() const;

private:
    void LoadSlots();
    void LoadAllyDict();
    void FillDefaultSlotDatas();
    void FillDefaultAllyDatas();
};

}  // namespace Tarnwick
