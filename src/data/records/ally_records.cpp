/*
 * Builds the ally, slot, damage and upgrade lookups from parsed table rows. Each `ParseJson`
 * validates its own columns first and registers the record last, so a rejected row is absent from
 * all of the lookups. Allies and slots share one `AllyLookups`, while the two tables with levels
 * each get their own `AllyCurves`. The lookups hold plain pointers to the records, which must
 * outlive them and not move.
 */
#include "data/records/ally_records.h"

#include <map>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "foundation/collections/collection_extensions.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

struct AllyLookups {
    std::unordered_map<int, const AllyData*> byId;
    std::unordered_map<EAllyRarityType, Rows<AllyData>> byRarity;
    Rows<AllyData> all;
    std::unordered_map<int, const AllySlotData*> slotsById;
    // An ordered map, because `GetDataListByOrder` relies on walking it by ascending key.
    std::map<int, const AllySlotData*> slotsByOrder;
};

/// The lookups of a table with a row for each level of each group.
template <class Record>
struct AllyCurves {
    // The id is claimed first, and a row that loses it is kept out of its group too. A row with a
    // fresh id but a level already taken in its group stays reachable by id, though not by group
    // and level.
    void Add(const Record* row) {
        if (AddUnique(byId, row->id, row, "id")) AddUnique(byGroup[row->group], row->level, row, "level");
    }

    std::unordered_map<int, const Record*> byId;
    std::unordered_map<int, typename Record::ByLevel> byGroup;
};

}  // namespace

const AllyData* AllyData::TryGetData(int id) {
    return FindRow(Global<AllyLookups>().byId, id);
}

const Rows<AllyData>* AllyData::TryGetDataListByRarity(EAllyRarityType rarityType) {
    return Find(Global<AllyLookups>().byRarity, rarityType);
}

// Gives null rather than an empty list when no ally was registered, so callers need one null check
// and can then count on at least one row.
const Rows<AllyData>* AllyData::GetDataList() {
    const auto& all = Global<AllyLookups>().all;
    return all.empty() ? nullptr : &all;
}

// The steps run from conversion to registration, and each failed check logs and returns. An ally
// with a bad model path, rarity, thumbnail or particle type is therefore left out of every list,
// not stored half filled.
void AllyData::ParseJson() {
    _coolTimeList = Quillane::CollectionExtensions::ToFloatList(cooltime_list);
    _modelPrefab = Resources::LoadTemplate(model_path);
    if (!_modelPrefab) {
        return Log::Error(
            Format("[AllyData - ParseJson] id({0})의 model_path({1})가 유효하지 않습니다.", id, model_path));
    }
    _rarityType = static_cast<EAllyRarityType>(rarity);
    if (!Engine::IsDefined(_rarityType)) {
        return Log::Error(
            Format("[AllyData - ParseJson] rarity({0})값이 유효하지 않습니다. EAllyRarityType 정의부를 확인해주세요.",
                   rarity));
    }

    _skillList = Quillane::CollectionExtensions::ToIntList(skill_list);
    _thumbnail = Resources::Load<Engine::Sprite>(thumbnail_path);
    if (!_thumbnail) {
        return Log::Error(Format("[AllyData - ParseJson] thumbnail_path({0})가 유효하지 않습니다.", thumbnail_path));
    }
    _attackParticleType = static_cast<EAttackParticleType>(attack_particle_type);
    if (!Engine::IsDefined(_attackParticleType)) {
        return Log::Error(
            Format("[AllyData - ParseJson] attack_particle_type({0})값이 유효하지 않습니다. "
                   "EAttackParticleType 정의부를 확인해주세요.",
                   attack_particle_type));
    }

    auto& lookups = Global<AllyLookups>();
    // Stopping on a repeated id keeps the three lookups in step: each ally in `all` is also in
    // `byId` and in exactly one rarity list.
    if (!AddUnique(lookups.byId, id, this, "id")) return;
    lookups.byRarity[_rarityType].push_back(this);
    lookups.all.push_back(this);
}

const AllyAttackDamageData* AllyAttackDamageData::TryGetData(int id) {
    return FindRow(Global<AllyCurves<AllyAttackDamageData>>().byId, id);
}

const AllyAttackDamageData* AllyAttackDamageData::TryGetData(int group, int level) {
    return FindRow(TryGetDataList(group), level);
}

const AllyAttackDamageData::ByLevel* AllyAttackDamageData::TryGetDataList(int group) {
    return Find(Global<AllyCurves<AllyAttackDamageData>>().byGroup, group);
}

void AllyAttackDamageData::ParseJson() {
    // The record type picks the `AllyCurves` instance, so ids and groups here cannot clash with
    // those of `AllyUpgradeData`.
    Global<AllyCurves<AllyAttackDamageData>>().Add(this);
}

const AllySlotData* AllySlotData::TryGetData(int id) {
    return FindRow(Global<AllyLookups>().slotsById, id);
}

const AllySlotData* AllySlotData::TryGetDataByOrder(int order) {
    return FindRow(Global<AllyLookups>().slotsByOrder, order);
}

// Builds a new list on each call, so callers may alter it freely. Slots parsed with orders 3, 1
// and 2 come out as 1, 2, 3, and with no slots the list is empty, not null.
Rows<AllySlotData> AllySlotData::GetDataListByOrder() {
    Rows<AllySlotData> slots;
    for (const auto& [order, slot] : Global<AllyLookups>().slotsByOrder) slots.push_back(slot);
    return slots;
}

void AllySlotData::ParseJson() {
    _priceType = static_cast<ECurrencyType>(price_type);
    if (!Engine::IsDefined(_priceType)) {
        return Log::Error(Format(
            "[AllySlotData - ParseJson] currencyType({0})값이 유효하지 않습니다. ECurrencyType 정의부를 확인해주세요.",
            price_type));
    }

    auto& lookups = Global<AllyLookups>();
    // The order is claimed only once the id is accepted. A slot whose order is already taken can
    // be found by id but does not appear in `GetDataListByOrder`.
    if (AddUnique(lookups.slotsById, id, this, "id")) {
        AddUnique(lookups.slotsByOrder, order, this, "order");
    }
}

const AllyUpgradeData* AllyUpgradeData::TryGetData(int id) {
    return FindRow(Global<AllyCurves<AllyUpgradeData>>().byId, id);
}

const AllyUpgradeData* AllyUpgradeData::TryGetData(int group, int level) {
    return FindRow(TryGetDataList(group), level);
}

const AllyUpgradeData::ByLevel* AllyUpgradeData::TryGetDataList(int group) {
    return Find(Global<AllyCurves<AllyUpgradeData>>().byGroup, group);
}

void AllyUpgradeData::ParseJson() {
    _priceType = static_cast<ECurrencyType>(price_type);
    // The currency is checked before the row joins its curve, so a level with an undefined
    // currency is simply missing and `TryGetData` finds no row for it.
    if (!Engine::IsDefined(_priceType)) {
        return Log::Error(Format(
            "[AllyUpgradeData - ParseJson] id({0})의 _priceType({1})은 ECurrencyType 내에 정의되어 있지 않은 값입니다.",
            id, price_type));
    }
    Global<AllyCurves<AllyUpgradeData>>().Add(this);
}

}  // namespace Tarnwick
