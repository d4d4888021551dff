/*
 * Parses and edits plain text by bytes, without the locale. `TryParse` trims its input and passes
 * it to the bool or the number reader, both of which must match the whole remainder. `Trim` and
 * `Split` return views into the caller's text, while the other editing functions build new
 * strings.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Text {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

std::string ShiftRange(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& character : result) {
        // The bytes of multi-byte UTF-8 characters lie outside the ASCII letters, so they pass
        // through unchanged.
        if (character >= first && character <= last) {
            character = static_cast<char>(character + shift);
        }
    }
    return result;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(text);
    if (word == "true" || word == "false") {
        return word == "true";
    }
    return std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // `std::from_chars` takes a minus but no plus. In "+-5" the plus stays, so that the parse
    // fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The words "inf" and "nan" are not numbers here: one of them in a save would poison every sum it reaches.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(Trim(text));
    } else {
        return ParseNumber<T>(Trim(text));
    }
}

// The template's body is in this source file, so each type that other files parse needs an
// instantiation here.
template std::optional<bool> TryParse(std::string_view);
template std::optional<std::int8_t> TryParse(std::string_view);
template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

std::string_view Trim(std::string_view text) {
    // For nothing but white space the search gives `npos`, which `std::min` turns into the full
    // size, leaving an empty view. Below, `npos + 1` wraps to 0, so the empty view stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: replacing "a"
    // by "aa" in "aa" gives "aaaa". An empty `from` would match at 0 without end, hence the check.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftRange(text, 'a', 'z', 'A' - 'a');
}

std::string ToLower(std::string_view text) {
    return ShiftRange(text, 'A', 'Z', 'a' - 'A');
}

}  // namespace Engine::Text
