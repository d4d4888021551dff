/*
 * Moves the slots and allies between memory and two save files, and fills gaps from the tables.
 * Load must come before FillDefaults, because it reads a file only while its collection is empty.
 * ReadList and WriteList share the file handling, while the lambdas decide which entries are
 * acceptable.
 */
#include "progression/allies/ally_roster.h"

#include <algorithm>

#include "data/records/remote_config.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"
#include "progression/allies/ally_management_manager.h"

namespace Tarnwick {

namespace {

using Engine::Json;
using Manager = AllyManagementManager;

constexpr Quillane::LogClassPrinter LOG("AllyManagementManager", "#7fc8a9");

// These are static functions, so the callbacks hold no pointer to a roster or an ally.
AllyInst::Queries AllyQueries() {
    return {Manager::IsEquippedAlly, Manager::IsEquippableAlly, Manager::IsSatisfyCurrency};
}

/// Gives `tryAdd` each entry of a file's list, and drops them all if one is refused.
template <class Instances>
void ReadList(std::string_view fileName, std::string_view missingLine, std::string_view key, Instances& instances,
              const std::function<bool(const Json& entry)>& tryAdd) {
    const std::string text = Quillane::FileSaveUtil::Load(fileName, Manager::UseEncode, Manager::UseEncode);
    // The instances stay as they are, and FillDefaults can supply them later.
    if (text.empty()) {
        LOG.Log(missingLine);
        return;
    }
    const Json document = Json::Parse(text);
    // Text that does not parse passes by this test and reaches the damaged branch below.
    if (document && !document[key].IsArray()) {
        LOG.Warning("{0}에 {1} 배열이 없습니다.", fileName, key);
        return;
    }
    const auto isAdded = [&](const Json& entry) { return entry.IsObject() && tryAdd(entry); };
    // Stops at the first refused entry. Those added before it are removed by the clear below.
    if (document && std::ranges::all_of(document[key].Items(), isAdded)) {
        LOG.Log("{0} 로드를 완료했습니다.", fileName);
    } else {
        LOG.Warning("저장 데이터가 손상되었습니다.");
        instances.clear();
    }
}

template <class Instances>
void WriteList(std::string_view fileName, std::string_view key, const Instances& instances) {
    // An empty collection does not overwrite its file, so saving before anything is loaded keeps
    // the earlier progress.
    if (instances.empty()) {
        LOG.Warning("{0}에 저장할 데이터가 없습니다.", fileName);
        return;
    }
    Json list = Json::Array();
    for (const auto& [id, instance] : instances) list.Add(instance.Save());
    Quillane::FileSaveUtil::Save(fileName, Json().Set(key, std::move(list)).ToString(), Manager::UseEncode,
                                 Manager::UseEncode);
}

}  // namespace

void AllyRoster::Load() {
    if (slots.empty()) LoadSlots();
    if (allies.empty()) LoadAllyDict();
}

void AllyRoster::FillDefaults() {
    FillDefaultSlotDatas();
    FillDefaultAllyDatas();
}

void AllyRoster::Save() const {
    WriteList(Manager::FILE_NAME_ALLY_SLOTS, Manager::KEY_ALLY_SLOT_LIST, slots);
    WriteList(Manager::FILE_NAME_ALLY, Manager::KEY_ALLY_DICT, allies);
}

void AllyRoster::LoadSlots() {
    ReadList(Manager::FILE_NAME_ALLY_SLOTS, "al_sl.json을 발견하지 못했습니다.", Manager::KEY_ALLY_SLOT_LIST, slots,
             [this](const Json& entry) {
                 AllySlotInst slot;
                 slot.Load(entry, Manager::IsUnlockableSlot);
                 // Orders must run 1, 2, 3 without gaps or repeats: after two slots only order 3
                 // is accepted, and anything else drops the whole list. The comparison comes
                 // before the insertion, so a misplaced slot is not stored.
                 return slot.Order() == std::ssize(slots) + 1 && slots.emplace(slot.Order(), slot).second;
             });
}

void AllyRoster::LoadAllyDict() {
    ReadList(Manager::FILE_NAME_ALLY, "al_col.json을 발견하지 못했습니다.", Manager::KEY_ALLY_DICT, allies,
             [this](const Json& entry) {
                 AllyInst ally;
                 ally.Load(entry, AllyQueries());
                 // A repeated id drops the whole list. An id missing from the table does not,
                 // since Load only logs it.
                 return allies.try_emplace(ally.ID(), ally).second;
             });
}

void AllyRoster::FillDefaultSlotDatas() {
    for (const AllySlotData* row : AllySlotData::GetDataListByOrder()) {
        // Leaves a loaded slot untouched and builds one only for an order that is absent.
        slots.try_emplace(row->order, *row, Manager::IsUnlockableSlot);
    }
    const int freeSlots = Quillane::StringExtension::RemoteConfigToInt(Quillane::RemoteConfig::DFT_ALLY_SLOT_CNT);
    for (auto& [order, slot] : slots) {
        // Applies to loaded slots as well as new ones. With a count of 2, orders 1 and 2 are
        // opened on every fill, so a raised count also reaches existing players.
        if (order <= freeSlots) slot.Unlock();
    }
}

void AllyRoster::FillDefaultAllyDatas() {
    const auto* rows = AllyData::GetDataList();
    if (!rows) return;
    for (const AllyData* row : *rows) {
        // The test avoids building the callbacks for allies already present, which try_emplace
        // would otherwise receive and not use.
        if (!allies.contains(row->id)) allies.try_emplace(row->id, *row, AllyQueries());
    }
}

}  // namespace Tarnwick
