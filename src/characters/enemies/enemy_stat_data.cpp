/*
 * Fills an enemy's hit points from its data row; `TryInit` must succeed first, since the rest
 * reads `_rawData` unchecked.
 */
#include "characters/enemies/enemy_stat_data.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Tarnwick {

namespace {

const std::vector<DropItemInfo> NO_DROPS;

}  // namespace

bool EnemyStatData::TryInit(EEnemyType type) {
    _rawData = EnemyUnitData::GetDataByEnemyType(type);
    if (!_rawData) {
        Engine::Log::Error("[EnemyStatData] - [TryInit] _rawData이/가 null입니다.");
        return false;
    }
    _hp = _maxHp = MaxHP();
    return true;
}

const std::vector<DropItemInfo>& EnemyStatData::DropItemList() {
    // A found list is kept; a missing one is looked up again.
    if (!_dropItemList) _dropItemList = EnemyDropItemData::GetDropItemListByGroup(_rawData->drop_item_key);
    return _dropItemList ? *_dropItemList : NO_DROPS;
}

int EnemyStatData::Damage() const {
    // The upper end is exclusive: 5 to 8 draws from `Range(5, 9)`. Saturating stops overflow.
    return Engine::Random::Range(_rawData->MinDmg(), Engine::Math::SaturatingAdd(_rawData->MaxDmg(), 1));
}

}  // namespace Tarnwick
