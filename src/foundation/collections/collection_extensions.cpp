/*
 * Turns loose text into numbers, flags and lists, and works out the swaps behind a shuffle. Single
 * values go through Parse, which answers a failed parse with the caller's fallback. Typed lists go
 * through ParseList to the header's ToList, which comes back to ToStringList for the pieces. The
 * shuffle borrows the shared random generator: it saves the state, reseeds, draws, and puts the
 * state back.
 */
#include "foundation/collections/collection_extensions.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Quillane::CollectionExtensions {
namespace {

// A pass makes one swap per place in the lower half, so 10 elements get 5 * 5 = 25 swaps. Another
// number here changes the order that a given seed produces.
constexpr int SHUFFLE_PASSES = 5;

// T is deduced from the fallback, so the parameter type of the calling function selects the
// parser.
template <class T>
T Parse(std::string_view text, T fallback) {
    return Engine::Text::TryParse<T>(text).value_or(fallback);
}

// A bad piece keeps its place as T(), but empty and "null" pieces are dropped before conversion,
// so positions can shift: in "5,,7" the 7 lands at index 1.
template <class T>
std::vector<T> ParseList(std::string_view text, char separator) {
    return ToList<T>(text, [](std::string_view piece) { return Parse(piece, T()); }, separator);
}

}  // namespace

bool BoolValue(std::string_view text, bool fallback) {
    return Parse(text, fallback);
}

float FloatValue(std::string_view text, float fallback) {
    return Parse(text, fallback);
}

double DoubleValue(std::string_view text, double fallback) {
    return Parse(text, fallback);
}

std::int8_t SbyteValue(std::string_view text, std::int8_t fallback) {
    return Parse(text, fallback);
}

std::uint8_t ByteValue(std::string_view text, std::uint8_t fallback) {
    return Parse(text, fallback);
}

std::int16_t ShortValue(std::string_view text, std::int16_t fallback) {
    return Parse(text, fallback);
}

std::uint16_t UshortValue(std::string_view text, std::uint16_t fallback) {
    return Parse(text, fallback);
}

int IntValue(std::string_view text, int fallback) {
    return Parse(text, fallback);
}

std::uint32_t UintValue(std::string_view text, std::uint32_t fallback) {
    return Parse(text, fallback);
}

std::int64_t LongValue(std::string_view text, std::int64_t fallback) {
    return Parse(text, fallback);
}

std::uint64_t UlongValue(std::string_view text, std::uint64_t fallback) {
    return Parse(text, fallback);
}

std::vector<std::string> ToStringList(std::string_view text, char separator) {
    // A text that is "null" as a whole gives no pieces, yet "a,null" gives both "a" and "null".
    if (IsNullOrEmpty(text) || separator == '\0') {
        return {};
    }
    const std::vector<std::string_view> pieces = Engine::Text::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<bool> ToBoolList(std::string_view text, char separator) {
    return ParseList<bool>(text, separator);
}

std::vector<float> ToFloatList(std::string_view text, char separator) {
    return ParseList<float>(text, separator);
}

std::vector<double> ToDoubleList(std::string_view text, char separator) {
    return ParseList<double>(text, separator);
}

std::vector<std::int8_t> ToSbyteList(std::string_view text, char separator) {
    return ParseList<std::int8_t>(text, separator);
}

std::vector<std::uint8_t> ToByteList(std::string_view text, char separator) {
    return ParseList<std::uint8_t>(text, separator);
}

std::vector<std::int16_t> ToShortList(std::string_view text, char separator) {
    return ParseList<std::int16_t>(text, separator);
}

std::vector<std::uint16_t> ToUshortList(std::string_view text, char separator) {
    return ParseList<std::uint16_t>(text, separator);
}

std::vector<int> ToIntList(std::string_view text, char separator) {
    return ParseList<int>(text, separator);
}

std::vector<std::uint32_t> ToUintList(std::string_view text, char separator) {
    return ParseList<std::uint32_t>(text, separator);
}

std::vector<std::int64_t> ToLongList(std::string_view text, char separator) {
    return ParseList<std::int64_t>(text, separator);
}

std::vector<std::uint64_t> ToUlongList(std::string_view text, char separator) {
    return ParseList<std::uint64_t>(text, separator);
}

void ForEachShuffleSwap(int count, std::optional<int> seed, const std::function<void(int, int)>& swap) {
    if (count < 2) {
        return;
    }
    const Engine::RandomStream sharedState = Engine::Random::State();
    // The same seed and count repeat the same pairs, provided that `swap` draws nothing from the
    // shared generator.
    Engine::Random::Seed(static_cast<std::uint32_t>(seed ? *seed : Engine::WallClock::UtcNow().Ticks()));
    // With 5 elements this is 2: places 0 and 1 trade with 2 or 3, and place 4 is never named.
    const int half = count / 2;
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        for (int index = 0; index < half; ++index) {
            swap(index, half + Engine::Random::Range(0, half));
        }
    }
    Engine::Random::SetState(sharedState);
}

}  // namespace Quillane::CollectionExtensions
