#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

/// What the record classes share in building and searching their lookups.
namespace Quillane::Lookup {

/// The address of the value under `key`, or null.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// For chaining: a missing map holds nothing.
template <class Map, class Key>
auto* Find(Map* map, const Key& key) {
    return map ? Find(*map, key) : nullptr;
}

/// The row under `key` in a map of rows, or null.
template <class Map, class Key>
auto* FindRow(const Map& map, const Key& key) {
    const auto* row = Find(map, key);
    return row ? *row : nullptr;
}

/// Files a row under a key that its table promises to be unique. A repeat is reported, and the first row stays.
template <class Map, class Key, class Record>
bool AddUnique(Map& map, const Key& key, const Record* row, std::string_view column) {
    if (map.try_emplace(key, row).second) return true;
    Engine::Log::Error(Engine::Text::Format("[{0} - ParseJson] ID({1})의 {2}({3})값이 중복됩니다. 시트를 확인해주세요.",
                                            Record::TABLE_NAME, row->id, column, key));
    return false;
}

/// In a sorted map or set that is not empty, the first entry beyond `key`, or else the last.
template <class Sorted, class Key>
const auto& NextOrLast(const Sorted& sorted, const Key& key) {
    const auto next = sorted.upper_bound(key);
    return next != sorted.end() ? *next : *sorted.rbegin();
}

/// A random number with both bounds included; `min` if a table has them reversed.
inline int RandomBetween(int min, int max) {
    return static_cast<int>(Engine::Random::Range(std::int64_t{min}, std::int64_t{std::max(min, max)} + 1));
}

}  // namespace Quillane::Lookup
