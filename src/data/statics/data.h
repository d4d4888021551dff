#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

/// Goes among the public members of a record class, and lists its columns besides `id` and `key`.
#define TABLE_COLUMNS(Type, ...)                          \
    static constexpr std::string_view TABLE_NAME = #Type; \
    ENGINE_FIELDS(Type, __VA_ARGS__, id, key)

namespace Quillane {

/// One row of a table. A record class is named after its table and lists its fields in `TABLE_COLUMNS`.
/// Rows belong to `DataBase` and stay where they are for as long as the runtime lives.
///
/// A getter of a record class gives null when it finds nothing, and logs only where its comment says so.
class Data {
public:
    int id = 0;
    std::string key;

    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    virtual ~Data() = default;

    /// Runs once, after the columns are filled: checks the row, derives values and files it in its class's lookups.
    virtual void ParseJson() {}
};

/// Rows of one table, in the table's order unless a getter says otherwise.
template <class Record>
using Rows = std::vector<const Record*>;

}  // namespace Quillane
