/*
 * Files parsed enemy rows by id, by model type and by drop group, and answers searches in those
 * maps. All three sit in one shared EnemyLookups that the ParseJson methods fill, so the tables
 * must be parsed before anything is asked. Searches for a unit log an error on a miss, whereas the
 * search for drops returns null without a message.
 */
#include "data/records/enemy_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;
using namespace Quillane::Lookup;

namespace {

struct EnemyLookups {
    std::unordered_map<int, const EnemyUnitData*> byId;
    std::unordered_map<int, const EnemyUnitData*> byModelType;
    std::unordered_map<int, std::vector<DropItemInfo>> dropsByGroup;
};

}  // namespace

const EnemyUnitData* EnemyUnitData::GetData(int id) {
    const EnemyUnitData* unit = FindRow(Global<EnemyLookups>().byId, id);
    if (!unit) Log::Error(Format("EnemyUnitData - GetData id에 맞는 데이터가 존재하지 않습니다. id : {0}", id));
    return unit;
}

const EnemyUnitData* EnemyUnitData::GetDataByModelType(int modelType) {
    const EnemyUnitData* unit = FindRow(Global<EnemyLookups>().byModelType, modelType);
    if (!unit) {
        Log::Error(
            Format("EnemyUnitData - GetDataByModelType modelType에 맞는 데이터가 존재하지 않습니다. modelType : {0}",
                   modelType));
    }
    return unit;
}

const EnemyUnitData* EnemyUnitData::GetDataByEnemyType(EEnemyType type) {
    // A kind that the game knows is a model type; one that it does not is told apart from a missing row.
    if (Engine::IsDefined(type)) return GetDataByModelType(static_cast<int>(type));
    Log::Error(Format("EnemyUnitData - GetDataByEnemyType type에 맞는 데이터가 존재하지 않습니다. type : {0}", type));
    return nullptr;
}

int EnemyUnitData::GetDropResourceCount() const {
    return RandomBetween(min_drop_resource_count, max_drop_resource_count);
}

void EnemyUnitData::ParseJson() {
    auto& lookups = Global<EnemyLookups>();
    // Registration comes before the checks, so a row with reversed damage bounds can still be
    // found, with both bounds at -1 and no thumbnail loaded.
    AddUnique(lookups.byId, id, this, "id");
    AddUnique(lookups.byModelType, model_type, this, "model_type");
    if (min_damage > max_damage) {
        return Log::Error(Format("[EnemyUnitData - ParseJson] ID({0})의 min_damage가 max_damage보다 값이 큽니다.", id));
    }
    // Bounds of 3.7 and 5.2 become 3 and 5. The check above also keeps the rounded bounds in
    // order.
    _minDmg = Engine::Math::FloorToInt(min_damage);
    _maxDmg = Engine::Math::FloorToInt(max_damage);
    _thumbnail = Resources::Load<Engine::Sprite>(thumbnail_path);
    // A missing picture costs only a warning; the row stays in the lookups.
    if (!_thumbnail) {
        Log::Warning(
            Format("[EnemyUnitData - ParseJson] ID({0})의 썸네일 경로({1})가 유효하지 않습니다.", id, thumbnail_path));
    }
}

const std::vector<DropItemInfo>* EnemyDropItemData::GetDropItemListByGroup(int group) {
    return Find(Global<EnemyLookups>().dropsByGroup, group);
}

void EnemyDropItemData::ParseJson() {
    const auto type = static_cast<EDropItemType>(item_type);
    // Checked before the group is touched, so a group whose rows are all rejected gets no entry
    // and its search gives null.
    if (!Engine::IsDefined(type)) {
        return Log::Error(
            Format("[EnemyDropItemData] - [ParseJson] item_type이 정의되지 않은 값입니다. item_type : {0}", item_type));
    }
    std::vector<DropItemObjInfo> pieces;
    // Sizes without pieces are left out: amounts of 2, 0 and 5 give one Large and one Small entry.
    // A row with no pieces at all is still added, with its total value and an empty list.
    if (amount_l > 0) pieces.emplace_back(type, EDropItemSize::Large, amount_l);
    if (amount_m > 0) pieces.emplace_back(type, EDropItemSize::Midium, amount_m);
    if (amount_s > 0) pieces.emplace_back(type, EDropItemSize::Small, amount_s);
    Global<EnemyLookups>().dropsByGroup[group].emplace_back(type, total_item_value, std::move(pieces));
}

}  // namespace Tarnwick
