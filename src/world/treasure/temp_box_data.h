#pragma once

#include "data/kinds/condition_type.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class CreateTreasureBoxData;
class TreasureBoxData;
class TreasureBoxObject;

/// One box in the field. It is a small value, so a callback that may outlive the box keeps a copy.
struct TempBoxData {
    EConditionType Condition = EConditionType::Unknown;
    int BoxID = 0;
    const TreasureBoxData* BoxData = nullptr;
    const CreateTreasureBoxData* CreateData = nullptr;  ///< The rule that spawned it; none for a field box.
    Engine::Ref<TreasureBoxObject> Box;
};

}  // namespace Tarnwick
