/*
 * Registers both place components; as it starts, `TreasureBoxPosParents` hands its list, under its
 * condition type, to `TreasureBoxManager`.
 */
#include "world/treasure/treasure_box_pos.h"

#include "engine/engine.h"
#include "world/treasure/treasure_box_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(TreasureBoxPos)
ENGINE_REGISTER(TreasureBoxPosParents)

void TreasureBoxPosParents::Start() {
    TreasureBoxManager::SetTreasureBoxPosition(_conditionType, _treasureBoxParents);
}

}  // namespace Tarnwick
