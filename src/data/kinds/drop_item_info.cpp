/*
 * Turns a drop into pools to take pieces from and a value for each piece. The value is divided by
 * the number of pieces over all groups, not by the number of groups.
 */
#include "data/kinds/drop_item_info.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

namespace {

EIngameObjectType PoolOf(EDropItemType type, EDropItemSize size) {
    if (type == EDropItemType::Gem) return EIngameObjectType::Pool_Gem;
    if (type == EDropItemType::Amber) return EIngameObjectType::Pool_Amber;
    if (type == EDropItemType::Meat && size == EDropItemSize::Large) return EIngameObjectType::Pool_Meat_Large;
    if (type == EDropItemType::Meat && size == EDropItemSize::Midium) return EIngameObjectType::Pool_Meat_Medium;
    // Small meat is also the fallback for an unknown size or type.
    return EIngameObjectType::Pool_Meat_Small;
}

}  // namespace

DropItemObjInfo::DropItemObjInfo(EDropItemType type, EDropItemSize size, int count)
    : _type(PoolOf(type, size)), _count(count) {}

DropItemInfo::DropItemInfo(EDropItemType type, int totalValue, std::vector<DropItemObjInfo> objInfos)
    : _type(type), _totalValue(totalValue), _objInfos(std::move(objInfos)) {
    // The sum is 64-bit so that large counts can't overflow it.
    std::int64_t pieces = 0;
    for (const DropItemObjInfo& info : _objInfos) pieces += info.Count();
    if (pieces < 1) {
        Engine::Log::Error(Engine::Text::Format("Total item count is less than 1. Item type: {0}, Total value: {1}",
                                                type, totalValue));
        // Leaving here avoids a division by zero.
        return;
    }
    // A value of 103 over 10 pieces gives 10 each and 3 extra; 3 over 5 gives 0 each and 3 extra.
    _valuePerItem = static_cast<int>(totalValue / pieces);
    _extraValue = static_cast<int>(totalValue % pieces);
}

}  // namespace Tarnwick
