#pragma once

#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "foundation/text/record_json.h"

namespace Quillane {

template <std::derived_from<Data> T>
bool DataBase::Parse(std::string_view jsonString) {
    return TableOf<T>().Parse(T::TABLE_NAME, jsonString, [](const Engine::Json& cells) -> std::unique_ptr<Data> {
        auto row = std::make_unique<T>();
        StringExtensions::DecodeTo(cells, *row);
        return row;
    });
}

}  // namespace Quillane
