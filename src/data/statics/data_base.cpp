#include "data/statics/data_base.h"

#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;

namespace {

struct DataBaseState {
    bool isInitialized = false;
};

}  // namespace

bool DataBase::Initialized() {
    return Global<DataBaseState>().isInitialized;
}

void DataBase::SetInitialized() {
    Global<DataBaseState>().isInitialized = true;
}

bool DataBase::Table::Parse(std::string_view name, std::string_view jsonString, Decoder decode) {
    std::string error;
    const auto table = Engine::Json::Parse(jsonString, &error);
    if (!table.IsArray() || table.Size() < 2) {
        Log::Error(Format("Static - {0}이 비어있습니다.", name));
        if (!table) Log::Error(Format("Static - {0}을 읽을 수 없습니다. {1}", name, error));
        return static_cast<bool>(table);
    }

    const Engine::Json& header = table.Items().front();
    const bool hasId = header.Has("id");
    const bool hasKey = header.Has("key");
    for (const Engine::Json& cells : table.Items().subspan(1)) {
        if (!cells.IsObject()) continue;
        Data* row = rows.emplace_back(decode(cells)).get();
        if (hasId && row->id > 0) byId[row->id] = row;
        if (hasKey && !row->key.empty()) byKey[row->key] = row;
        row->ParseJson();
    }
    return true;
}

Data* DataBase::Table::Find(int id) const {
    Data* const* row = byId.TryGet(id);
    return row ? *row : nullptr;
}

Data* DataBase::Table::Find(std::string_view key) const {
    Data* const* row = byKey.TryGet(std::string(key));
    return row ? *row : nullptr;
}

std::vector<int> DataBase::Table::Ids() const {
    std::vector<int> ids;
    for (const auto& [id, row] : byId) ids.push_back(id);
    return ids;
}

std::vector<std::string> DataBase::Table::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, row] : byKey) keys.push_back(key);
    return keys;
}

Rows<Data> DataBase::Table::Values(TYPE_BY by) const {
    Rows<Data> values;
    if (by == TYPE_BY::ID) {
        for (const auto& [id, row] : byId) values.push_back(row);
    } else if (by == TYPE_BY::KEY) {
        for (const auto& [key, row] : byKey) values.push_back(row);
    }
    return values;
}

}  // namespace Quillane
