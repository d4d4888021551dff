/*
 * Answers ally lookups from two maps built out of the `DataBase` rows: one by ally id, one by
 * damage group and level. The first lookup builds them through `Tables`, and later ones reuse
 * them. The maps hold pointers to the store's rows and own nothing, so the rows must stay in place
 * as long as the maps are used.
 */
#include "characters/allies/ally_data_model.h"

#include <map>

#include "data/records/ally_records.h"
#include "data/statics/data_base.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("AllyDataModel", "7568F6");

struct AllyTables {
    std::map<int, const AllyData*> allyDataDict;
    std::map<std::pair<int, int>, const AllyAttackDamageData*> damageByGroupAndLevel;
    bool isInitialized = false;
};

const AllyTables& Tables() {
    const auto& tables = Engine::Global<AllyTables>();
    // `Init` refills the same global object, so the reference taken above sees the new content.
    if (!tables.isInitialized) AllyDataModel::Init();
    return tables;
}

/// One of the ally's texts; null, with an error, when the ally or the text is missing.
const std::string* TextOf(int allyID, std::string AllyData::* column, LogClassPrinter::Text<int> error) {
    const AllyData* ally = AllyDataModel::GetAllyData(allyID);
    if (!ally) return nullptr;
    if (!CollectionExtensions::IsNullOrEmpty(ally->*column)) return &(ally->*column);
    LOG.Error(error, allyID);
    return nullptr;
}

}  // namespace

// Can be called again to rebuild both maps from scratch. The tables must be loaded before the
// first lookup: the flag is set even if the store had no rows, and lookups then miss until `Init`
// is called again.
void AllyDataModel::Init() {
    auto& tables = Engine::Global<AllyTables>();
    tables = {};
    // The store hands out no empty rows, and one row per id.
    for (const AllyData* row : DataBase::GetValuesToList<AllyData>()) tables.allyDataDict.emplace(row->id, row);

    int index = 0;
    for (const auto* row : DataBase::GetValuesToList<AllyAttackDamageData>()) {
        // The first row of a group and level is kept, and a duplicate ends the reading. With
        // (1,1), (1,2), (1,2), (2,1) the error names index 2, and (2,1) is not entered either.
        if (!tables.damageByGroupAndLevel.try_emplace({row->group, row->level}, row).second) {
            LOG.Error("중복된 레벨의 공격 데이터가 존재합니다. index : {0}, level : {1}", index, row->level);
            break;
        }
        ++index;
    }
    tables.isInitialized = true;
}

const AllyData* AllyDataModel::GetAllyData(int allyID) {
    const auto& allies = Tables().allyDataDict;
    if (const auto found = allies.find(allyID); found != allies.end()) return found->second;
    LOG.Error("올바르지 않은 id입니다. id : {0}", allyID);
    return nullptr;
}

// Goes from the ally to its damage group and then to the level, so allies with the same group
// share their damage rows. An ally of group 3 at level 2 is looked up as {3, 2}.
float AllyDataModel::GetAttackDamage(int allyID, int level) {
    const AllyData* ally = GetAllyData(allyID);
    if (!ally) return -1.0f;
    const auto& damages = Tables().damageByGroupAndLevel;
    const auto found = damages.find({ally->attack_damage_group, level});
    if (found != damages.end()) return found->second->attack_damage;
    LOG.Error("There is no attack damage for ally {0} at level {1}.", allyID, level);
    return -1.0f;
}

std::string AllyDataModel::GetModelPath(int allyID) {
    const std::string* path =
        TextOf(allyID, &AllyData::model_path, "id에 해당하는 model path가 존재하지 않습니다. id : {0}");
    // A miss gives an empty path, while the list getters below give `nullopt`, which a caller can
    // tell apart from a list.
    return path ? *path : std::string();
}

std::optional<std::vector<int>> AllyDataModel::GetSkillIDList(int allyID) {
    const std::string* list =
        TextOf(allyID, &AllyData::skill_list, "id에 해당하는 skill list가 존재하지 않습니다. id : {0}");
    return list ? std::optional(CollectionExtensions::ToIntList(*list)) : std::nullopt;
}

std::optional<std::vector<float>> AllyDataModel::GetCooltimeList(int allyID) {
    const std::string* list =
        TextOf(allyID, &AllyData::cooltime_list, "id에 해당하는 cooltime list가 존재하지 않습니다. id : {0}");
    return list ? std::optional(CollectionExtensions::ToFloatList(*list)) : std::nullopt;
}

float AllyDataModel::GetMoveSpeed(int allyID) {
    const AllyData* ally = GetAllyData(allyID);
    return ally ? ally->move_speed : -1.0f;
}

}  // namespace Tarnwick
