#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/statics/data.h"
#include "engine/core/global.h"
#include "engine/core/ordered_map.h"

namespace Engine {
class Json;
}

namespace Quillane {

/// Every loaded row, by record class and by `id` or `key`.
///
/// A table is indexed by whichever of the two its header row names. Of rows that share one, the last is found, in the
/// place of the first; and a row that its own class has rejected is still found here.
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    /// Whether start-up has loaded the tables.
    static bool Initialized();
    static void SetInitialized();

    /// Adds a table's rows to those already there. False only if the text is not JSON at all. `source` names the file
    /// or address that the text came from, for the line that follows each fault. A fault written many times is cut
    /// short with a count. Defined in data/statics/data_base_parse.h, which only a parser needs.
    template <std::derived_from<Data> T>
    static bool Parse(std::string_view jsonString, std::string_view source = {});

    /// The row, or null.
    template <std::derived_from<Data> T>
    static const T* Get(int id) {
        return static_cast<const T*>(TableOf<T>().Find(id));
    }
    template <std::derived_from<Data> T>
    static const T* Get(std::string_view key) {
        return static_cast<const T*>(TableOf<T>().Find(key));
    }
    template <std::derived_from<Data> T>
    static bool ContainsKey(std::string_view key) {
        return Get<T>(key) != nullptr;
    }

    /// The number of ids.
    template <std::derived_from<Data> T>
    static int GetCount() {
        return static_cast<int>(TableOf<T>().byId.size());
    }
    template <std::derived_from<Data> T>
    static std::vector<int> GetIds() {
        return TableOf<T>().Ids();
    }
    template <std::derived_from<Data> T>
    static std::vector<std::string> GetKeys() {
        return TableOf<T>().Keys();
    }
    template <std::derived_from<Data> T>
    static Rows<T> GetValues(TYPE_BY by = TYPE_BY::ID) {
        Rows<T> rows;
        for (const Data* row : TableOf<T>().Values(by)) rows.push_back(static_cast<const T*>(row));
        return rows;
    }
    template <std::derived_from<Data> T>
    static Rows<T> GetValuesToList(TYPE_BY by = TYPE_BY::ID) {
        return GetValues<T>(by);
    }

private:
    friend class RemoteConfig;

    struct Table {
        using Decoder = std::unique_ptr<Data> (*)(const Engine::Json& row);
        /// The record's fields, each with whether the row's cell for it does not read as its type.
        using CellCheck = std::vector<std::pair<std::string, bool>> (*)(const Engine::Json& row);

        bool Parse(std::string_view name, std::string_view source, std::string_view jsonString, Decoder decode,
                   CellCheck check);
        Data* Find(int id) const;
        Data* Find(std::string_view key) const;
        std::vector<int> Ids() const;
        std::vector<std::string> Keys() const;
        Rows<Data> Values(TYPE_BY by) const;

        /// Also the rows that no index reaches, since their class's lookups may.
        std::vector<std::unique_ptr<Data>> rows;
        Engine::OrderedMap<int, Data*> byId;
        Engine::OrderedMap<std::string, Data*> byKey;
    };

    template <class T>
    struct TypedTable : Table {};

    template <class T>
    static Table& TableOf() {
        return Engine::Global<TypedTable<T>>();
    }
};

}  // namespace Quillane
