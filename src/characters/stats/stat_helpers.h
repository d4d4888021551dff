#pragma once

#include "characters/buff_data.h"
#include "data/kinds/ability_type.h"
#include "data/kinds/stat_type.h"

namespace Tarnwick {

/// The keys under which sources contribute to a stat.
class StatHashHelper {
public:
    static constexpr int CATEGORY_HASH = 100000;
    /// The key of the base values.
    static constexpr int STATIC_HASH = 1;

    static constexpr int GetHash(EBuffCategory category, int id) {
        return static_cast<int>(category) * CATEGORY_HASH + id;
    }
};

/// Which stat an ability or a buff raises; 0, which names no stat, for anything else.
class StatConvertHelper {
public:
    static EStatType ConvertAbilityType(EAbilityType type);
    static EStatType ConvertBuffType(EBuffType type);
};

}  // namespace Tarnwick
