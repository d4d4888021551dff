/*
 * Indexes the nest rows by number and answers which egg a nest grows and how long the next one
 * takes. Init builds the shared table and must run before the lookups, which otherwise find
 * nothing. Missing data is logged and turned into a fallback value.
 */
#include "world/nests/nest_data_model.h"

#include <map>

#include "data/kinds/egg_type.h"
#include "data/records/world_records.h"
#include "data/statics/data_base.h"
#include "engine/core/global.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("NestDataModel", "#e9c46a");

struct NestTable {
    struct Entry {
        // Borrowed from DataBase, not owned by the table.
        const NestData* row;
        std::vector<int> eggIds;
    };

    std::map<int, Entry> byIndex;
};

const NestTable::Entry* FindEntry(int nestIndex) {
    const auto& entries = Engine::Global<NestTable>().byIndex;
    const auto found = entries.find(nestIndex);
    return found != entries.end() ? &found->second : nullptr;
}

}  // namespace

void NestDataModel::Init() {
    auto& entries = Engine::Global<NestTable>().byIndex;
    entries.clear();
    for (const NestData* row : DataBase::GetValues<NestData>()) {
        // When two rows share an index, the first one is kept.
        entries.try_emplace(row->index, NestTable::Entry{row, CollectionExtensions::ToIntList(row->egg_id_order_list)});
    }
}

const NestData* NestDataModel::GetNestData(int nestIndex) {
    const auto* entry = FindEntry(nestIndex);
    if (!entry) LOG.Error("{0}에 해당하는 Nest Data가 존재하지 않습니다.", nestIndex);
    return entry ? entry->row : nullptr;
}

const std::vector<int>* NestDataModel::GetEggIdOrderList(int nestIndex) {
    const auto* entry = FindEntry(nestIndex);
    // An empty list counts as missing, which also keeps GetEggId from taking a remainder by zero.
    if (entry && !entry->eggIds.empty()) return &entry->eggIds;
    LOG.Error("{0}에 해당하는 Egg Id Order List가 존재하지 않습니다.", nestIndex);
    return nullptr;
}

int NestDataModel::GetEggId(int nestIndex, int order) {
    const std::vector<int>* eggIds = GetEggIdOrderList(nestIndex);
    if (!eggIds) return static_cast<int>(EEggType::Unknown);
    // The list repeats: with three ids, order 4 picks position 1. A negative order picks the
    // first.
    return (*eggIds)[static_cast<std::size_t>(std::max(order, 0)) % eggIds->size()];
}

float NestDataModel::GetRegenerateEggTime(int nestIndex) {
    const NestData* row = GetNestData(nestIndex);
    return row ? row->egg_regenerate_time : 0.0f;
}

}  // namespace Tarnwick
