/*
 * Keeps two shared tables of buff values, one for the player and one for the allies, each keyed by
 * kind and then by granting ally. Both use the same BuffTable and raise a refresh event after a
 * change that took effect. The player's side also passes each change on to two callbacks, and its
 * AddBuff stores nothing until Init has run. The allies' side has no such condition.
 */
#include "characters/skills/buff_management_data_model.h"

#include <map>

#include "characters/stats/stat_helpers.h"
#include "engine/core/global.h"
#include "engine/core/ordered_map.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Global;
using Quillane::LogClassPrinter;

namespace {

constexpr LogClassPrinter PLAYER_LOG("BuffManagementDataModel", "7568F6");
constexpr LogClassPrinter ALLY_LOG("AllyBuffManagementDataModel", "7568F6");

constexpr char NO_SUCH_ALLY[] = "제거하려는 버프의 Ally ID가 존재하지 않습니다. buffType : {0}, Ally ID : {1}";

/// Values by kind, and then by the ally that granted them.
struct BuffTable {
    /// False if the ally already has a value of that kind.
    bool Add(const LogClassPrinter& log, EBuffType type, int allyID, float value) {
        // The first message only notes that the kind is known; try_emplace decides. If ally 7
        // holds 0.2 and adds 0.5, the 0.2 stays and the result is false. If ally 8 then adds 0.5,
        // it gets an entry of its own and Sum gives 0.7.
        const auto printer = log.GetFuncPrinter("AddBuff");
        if (byKind.contains(type)) printer.Log("버프가 추가되어있습니다. buffType : {0}", type);
        const bool isNew = byKind[type].try_emplace(allyID, value).second;
        if (!isNew) printer.Log("이미 버프가 추가되어 있습니다. Ally ID : {0}", allyID);
        return isNew;
    }

    // A kind whose last value was erased keeps its empty inner map, so it sums to 0 without a
    // message. Only a kind with no inner map is logged.
    float Sum(const LogClassPrinter& log, EBuffType type) const {
        float sum = 0.0f;
        if (const auto kind = byKind.find(type); kind != byKind.end()) {
            for (const auto& [allyID, value] : kind->second) sum += value;
        } else {
            log.GetFuncPrinter("GetBuffValues").Log("버프가 없습니다. buffType : {0}", type);
        }
        return sum;
    }

    std::map<EBuffType, Engine::OrderedMap<int, float>> byKind;
};

struct PlayerBuffs {
    BuffTable table;
    bool isInitialized = false;
    BuffManagementDataModel::AddCallback onAddBuff;
    BuffManagementDataModel::RemoveCallback onRemoveBuff;
    Engine::Event<> onRefreshBuff;
};

struct AllyBuffs {
    BuffTable table;
    Engine::Event<bool> onRefreshBuff;
};

// The key names the ally but not the kind, so the callbacks need the stat type beside it. Adding
// and removing both build it here, so that a removal names the same source as the addition.
int SourceKeyOf(int allyID) {
    return StatHashHelper::GetHash(EBuffCategory::AllyBuff, allyID);
}

}  // namespace

void BuffManagementDataModel::Init(AddCallback onAddBuff, RemoveCallback onRemoveBuff) {
    auto& buffs = Global<PlayerBuffs>();
    if (buffs.isInitialized) return;
    buffs.onAddBuff = std::move(onAddBuff);
    buffs.onRemoveBuff = std::move(onRemoveBuff);
    buffs.isInitialized = true;
}

void BuffManagementDataModel::AddBuff(EBuffType type, EStatUnit statUnit, int allyID, float value) {
    auto& buffs = Global<PlayerBuffs>();
    if (!buffs.isInitialized) {
        PLAYER_LOG.Error("초기화가 되어 있지 않습니다.");
        PLAYER_LOG.Error("_buffValueDict이/가 null입니다.");
        return;
    }
    if (!buffs.table.Add(PLAYER_LOG, type, allyID, value)) return;
    // A refused duplicate has returned by now, so only stored values are passed on. The callback
    // runs before the event, so that listeners to the refresh come after it.
    if (buffs.onAddBuff) {
        buffs.onAddBuff(StatConvertHelper::ConvertBuffType(type), statUnit, SourceKeyOf(allyID), value, true);
    }
    buffs.onRefreshBuff.Raise();
}

void BuffManagementDataModel::RemoveBuff(EBuffType type, int allyID) {
    auto& buffs = Global<PlayerBuffs>();
    if (!buffs.table.byKind.contains(type)) {
        PLAYER_LOG.Log("버프가 추가되어 있지 않습니다. buffType : {0}", type);
        PLAYER_LOG.Error("_buffValueDict이/가 null입니다.");
    } else if (!buffs.table.byKind[type].erase(allyID)) {
        PLAYER_LOG.Error(NO_SUCH_ALLY, type, allyID);
    } else {
        // Reached only if erase really removed a value, so a repeated removal logs an error and
        // calls nobody.
        if (buffs.onRemoveBuff) buffs.onRemoveBuff(StatConvertHelper::ConvertBuffType(type), SourceKeyOf(allyID));
        buffs.onRefreshBuff.Raise();
    }
}

float BuffManagementDataModel::GetBuffValues(EBuffType type) {
    return Global<PlayerBuffs>().table.Sum(PLAYER_LOG, type);
}

Engine::Event<>& BuffManagementDataModel::OnRefreshBuff() {
    return Global<PlayerBuffs>().onRefreshBuff;
}

void AllyBuffManagementDataModel::Init() {
    Global<AllyBuffs>();
}

void AllyBuffManagementDataModel::AddBuff(EBuffType type, int allyID, float value, float) {
    auto& buffs = Global<AllyBuffs>();
    if (buffs.table.Add(ALLY_LOG, type, allyID, value)) buffs.onRefreshBuff.Raise(true);
}

void AllyBuffManagementDataModel::RemoveBuff(EBuffType type, int allyID) {
    auto& buffs = Global<AllyBuffs>();
    if (!buffs.table.byKind.contains(type)) ALLY_LOG.Log("_buffValueDict의 type 타입 dictionary가 null입니다.");
    // For an unknown kind, operator[] creates an empty inner map, so erase gives 0 and the warning
    // follows.
    if (buffs.table.byKind[type].erase(allyID)) {
        buffs.onRefreshBuff.Raise(false);
    } else {
        ALLY_LOG.Warning(NO_SUCH_ALLY, type, allyID);
    }
}

float AllyBuffManagementDataModel::GetBuffValues(EBuffType type) {
    return Global<AllyBuffs>().table.Sum(ALLY_LOG, type);
}

Engine::Event<bool>& AllyBuffManagementDataModel::OnRefreshBuff() {
    return Global<AllyBuffs>().onRefreshBuff;
}

}  // namespace Tarnwick
