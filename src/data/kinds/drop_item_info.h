#pragma once

#include <vector>

#include "data/kinds/drop_item_type.h"
#include "data/kinds/ingame_object_type.h"

namespace Tarnwick {

/// A number of like pieces of a drop.
class DropItemObjInfo {
public:
    DropItemObjInfo(EDropItemType type, EDropItemSize size, int count);

    /// The pool that the pieces come from.
    EIngameObjectType Type() const { return _type; }
    int Count() const { return _count; }

private:
    EIngameObjectType _type;
    int _count;
};

/// An amount of one currency, split evenly over the pieces that it falls in.
class DropItemInfo {
public:
    /// A drop without pieces logs an error, and its pieces are worth nothing.
    DropItemInfo(EDropItemType type, int totalValue, std::vector<DropItemObjInfo> objInfos);

    EDropItemType Type() const { return _type; }
    int TotalValue() const { return _totalValue; }
    int ValuePerItem() const { return _valuePerItem; }
    /// The remainder, which goes one each to the first pieces.
    int ExtraValue() const { return _extraValue; }
    const std::vector<DropItemObjInfo>& ObjInfos() const { return _objInfos; }

private:
    EDropItemType _type;
    int _totalValue;
    std::vector<DropItemObjInfo> _objInfos;
    int _valuePerItem = 0;
    int _extraValue = 0;
};

}  // namespace Tarnwick
