#pragma once

#include "data/kinds/item_type.h"
#include "engine/core/fields.h"

namespace Tarnwick {

/// An amount of one kind of item, as an asset.
struct ItemInfo {
    EItemType Type = EItemType::Unknown;
    int Amount = 0;

    ENGINE_FIELDS(ItemInfo, Type, Amount)
};

namespace ItemTypeExtension {

EResourceType ConvertToResourceType(EItemType type);
/// Whether the cargo has room for it.
bool IsAbsorbable(EItemType type);

}  // namespace ItemTypeExtension

namespace ResourceTypeExtension {

/// Whether the cargo has room for it; false for what is not carried.
bool IsAbsorbable(EResourceType type);
/// Adds to the cargo, or to the experience.
void CalResource(EResourceType type, int value);
/// The carried amount; -1 for what is not carried.
int GetResource(EResourceType type);

}  // namespace ResourceTypeExtension

}  // namespace Tarnwick
