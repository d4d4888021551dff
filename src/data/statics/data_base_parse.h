/*
 * Fills a DataBase table from JSON text for any record class derived from Data. Parse hands the
 * table two functions that each work on one row's cells: one decodes them into a new record, the
 * other pairs each field's name with whether its cell is mistyped.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "foundation/text/record_json.h"

namespace Quillane {

namespace DataBaseCells {

/// Whether a cell holds something that its field cannot be read from, so that it reads as false, 0 or "".
template <class Field>
bool IsMistyped(const Engine::Json& cell) {
    if (!cell || cell.IsNull()) return false;
    if (cell.IsArray() || cell.IsObject()) return true;
    // Blank text counts as a missing value, not a mistyped one. The text "abc" is mistyped for an
    // int or float field but fine for a string.
    if (cell.AsText().empty()) return false;
    if constexpr (std::same_as<Field, int> || std::same_as<Field, std::int64_t>) {
        return !Engine::Text::TryParse<std::int64_t>(cell.AsText());
    } else if constexpr (std::same_as<Field, float>) {
        return !Engine::Text::TryParse<double>(cell.AsText());
    }
    return false;
}

template <std::derived_from<Data> T>
std::vector<std::pair<std::string, bool>> Check(const Engine::Json& cells) {
    std::vector<std::pair<std::string, bool>> fields;
    // Serves only to walk the fields; its values are not read.
    T record;
    Engine::ForEachField(record, [&]<class Field>(const char* name, const Field&) {
        fields.emplace_back(name, IsMistyped<Field>(cells[name]));
    });
    return fields;
}

}  // namespace DataBaseCells

template <std::derived_from<Data> T>
bool DataBase::Parse(std::string_view jsonString, std::string_view source) {
    const auto decode = [](const Engine::Json& cells) -> std::unique_ptr<Data> {
        auto row = std::make_unique<T>();
        StringExtensions::DecodeTo(cells, *row);
        return row;
    };
    return TableOf<T>().Parse(T::TABLE_NAME, source, jsonString, decode, &DataBaseCells::Check<T>);
}

}  // namespace Quillane
