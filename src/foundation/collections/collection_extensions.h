#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Reads loosely typed text (table cells, tuning values, save fields) without ever failing, and small list chores.
namespace Quillane::CollectionExtensions {

/// The text "null" counts as empty, because that is how a table's empty cell arrives.
constexpr bool IsNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

template <std::ranges::sized_range Collection>
    requires(!std::convertible_to<const Collection&, std::string_view>)
bool IsNullOrEmpty(const Collection& collection) {
    return std::ranges::empty(collection);
}

template <std::ranges::sized_range Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return collection == nullptr || std::ranges::empty(*collection);
}

template <std::ranges::sized_range List>
bool IsWithinRange(const List& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ranges::ssize(list);
}

template <std::ranges::sized_range List>
bool IsOutOfRange(const List& list, std::ptrdiff_t index) {
    return !IsWithinRange(list, index);
}

/// An index is neither within nor out of the range of a missing list.
template <std::ranges::sized_range List>
bool IsWithinRange(const List* list, std::ptrdiff_t index) {
    return list != nullptr && IsWithinRange(*list, index);
}

template <std::ranges::sized_range List>
bool IsOutOfRange(const List* list, std::ptrdiff_t index) {
    return list != nullptr && IsOutOfRange(*list, index);
}

/// Copies the element at `index` into `value`; with no such element, `value` becomes its type's default.
template <std::ranges::random_access_range List, class T>
bool TryGetValue(const List& list, std::ptrdiff_t index, T& value) {
    const bool isFound = IsWithinRange(list, index);
    value = isFound ? T(std::ranges::begin(list)[index]) : T();
    return isFound;
}

bool BoolValue(std::string_view text, bool fallback = false);
float FloatValue(std::string_view text, float fallback = 0.0f);
double DoubleValue(std::string_view text, double fallback = 0.0);
std::int8_t SbyteValue(std::string_view text, std::int8_t fallback = 0);
std::uint8_t ByteValue(std::string_view text, std::uint8_t fallback = 0);
std::int16_t ShortValue(std::string_view text, std::int16_t fallback = 0);
std::uint16_t UshortValue(std::string_view text, std::uint16_t fallback = 0);
int IntValue(std::string_view text, int fallback = 0);
std::uint32_t UintValue(std::string_view text, std::uint32_t fallback = 0);
std::int64_t LongValue(std::string_view text, std::int64_t fallback = 0);
std::uint64_t UlongValue(std::string_view text, std::uint64_t fallback = 0);

/// Every piece as it stands, empty ones too; no pieces for an empty text or the separator 0.
std::vector<std::string> ToStringList(std::string_view text, char separator = ',');

/// The converted pieces; empty and "null" pieces are left out.
template <class T, class Converter>
std::vector<T> ToList(std::string_view text, Converter converter, char separator = ',') {
    std::vector<T> list;
    for (const std::string& piece : ToStringList(text, separator)) {
        if (!IsNullOrEmpty(piece)) {
            list.push_back(converter(piece));
        }
    }
    return list;
}

/// In these a piece that does not parse becomes 0: "1,,x,null,4" gives 1, 0, 4.
std::vector<bool> ToBoolList(std::string_view text, char separator = ',');
std::vector<float> ToFloatList(std::string_view text, char separator = ',');
std::vector<double> ToDoubleList(std::string_view text, char separator = ',');
std::vector<std::int8_t> ToSbyteList(std::string_view text, char separator = ',');
std::vector<std::uint8_t> ToByteList(std::string_view text, char separator = ',');
std::vector<std::int16_t> ToShortList(std::string_view text, char separator = ',');
std::vector<std::uint16_t> ToUshortList(std::string_view text, char separator = ',');
std::vector<int> ToIntList(std::string_view text, char separator = ',');
std::vector<std::uint32_t> ToUintList(std::string_view text, char separator = ',');
std::vector<std::int64_t> ToLongList(std::string_view text, char separator = ',');
std::vector<std::uint64_t> ToUlongList(std::string_view text, char separator = ',');

/// Calls `swap` with each pair of places that `Shuffle` exchanges in a list of `count` elements.
void ForEachShuffleSwap(int count, std::optional<int> seed, const std::function<void(int, int)>& swap);

/// Mixes a list by trading elements between its halves, so not every order can come up and the last of an odd count
/// stays. A read-only list is left alone, and so is the shared random sequence. With no seed the clock gives one.
template <std::ranges::random_access_range List>
void Shuffle(List&& list, std::optional<int> seed = std::nullopt) {
    if constexpr (std::permutable<std::ranges::iterator_t<List>>) {
        const auto first = std::ranges::begin(list);
        ForEachShuffleSwap(static_cast<int>(std::ranges::size(list)), seed,
                           [first](int a, int b) { std::ranges::iter_swap(first + a, first + b); });
    }
}

/// `Shuffle` without a seed, under the names that callers know it by.
inline constexpr auto ShuffleList = [](auto&& list) { Shuffle(list); };
inline constexpr auto ShuffleArray = ShuffleList;
inline constexpr auto ShffleTArray = ShuffleList;
inline constexpr auto ShuffleTList = ShuffleList;
inline constexpr auto ShuffleIntArray = ShuffleList;
inline constexpr auto ShuffleIntList = ShuffleList;
inline constexpr auto ShuffleStringList = ShuffleList;

}  // namespace Quillane::CollectionExtensions
