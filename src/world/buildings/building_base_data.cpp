/*
 * Turns the purchase flag and the remaining cost into JSON and back, and passes the same node to
 * the subclass hooks so that a subclass can add its members to it.
 */
#include "world/buildings/building_base_data.h"

#include "engine/core/json.h"

namespace Tarnwick {

Engine::Json BuildingBaseData::Save() const {
    Engine::Json node;
    node.Set(KEY_IS_PURCHASED, IsPurchased).Set(KEY_REMAINING_COST, RemainingCost);
    OnSave(node);
    return node;
}

bool BuildingBaseData::Init(const Engine::Json& node) {
    IsPurchased = node[KEY_IS_PURCHASED].AsBool();
    RemainingCost = node[KEY_REMAINING_COST].AsInt();
    OnLoad(node);
    return true;
}

}  // namespace Tarnwick
