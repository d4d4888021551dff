#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

/// Text that comes out the same on every device: nothing here looks at the locale. Texts are UTF-8.
namespace Engine::Text {

/// One value on its way into a text: a number, a text, a bool, an enum, a vector or anything with `ToString()`.
class Argument {
public:
    Argument(std::string text) : _value(std::move(text)) {}
    Argument(std::string_view text) : _value(std::string(text)) {}
    Argument(const char* text) : _value(std::string(text != nullptr ? text : "")) {}
    Argument(float number) : _value(number) {}
    Argument(double number) : _value(number) {}
    Argument(const Vector2& vector);
    Argument(const Vector3& vector);

    template <std::integral T>
    Argument(T value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_signed_v<T>) {
            _value = static_cast<std::int64_t>(value);
        } else {
            _value = static_cast<std::uint64_t>(value);
        }
    }

    template <class T>
        requires std::is_enum_v<T>
    Argument(T value) : _value(static_cast<std::int64_t>(value)) {
        if constexpr (NamedEnum<T>) {
            _value = EnumName(value);
        }
    }

    template <class T>
        requires requires(const T& value) {
            { value.ToString() } -> std::convertible_to<std::string>;
        }
    Argument(const T& value) : _value(std::string(value.ToString())) {}

    /// The value in a number format; see `Text::ToString`.
    std::string Write(std::string_view format) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double> _value;
};

/// With no format, a float has at most 7 digits and a double 15, a bool is True or False, and an enum is its name or
/// else its number. Number formats, which round half away from zero:
/// "D3" pads to 007, "F2" gives 1234.50, "N1" gives 1,234.5, and pictures such as "00", "0.00", "0.##", "#,##0".
inline std::string ToString(const Argument& value, std::string_view format = {}) {
    return value.Write(format);
}

/// `Format` for a list of arguments that is known only at run time.
std::string FormatList(std::string_view format, std::span<const Argument> arguments);

/// Fills "{0}" and "{1:00}" with the arguments; "{{" and "}}" are braces. Formats come from tables too, so a faulty
/// placeholder is left as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<Argument, sizeof...(Args)> list{Argument(arguments)...};
    return FormatList(format, list);
}

/// Reads a bool, an integer of any width, a float or a double from the whole text, or gives none.
/// White space around it and a "+" are allowed; hexadecimal, separators and values out of range are not.
/// A bool is the word true or false in any case.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Every piece between separators, empty ones too; the pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// With every `from` replaced; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// A 32-bit hash that is the same in every run.
constexpr int Hash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char character : text) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    return static_cast<int>(hash);
}

/// Malformed sequences and unpaired surrogates become U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

/// Standard Base64 with padding.
std::string ToBase64(std::string_view bytes);
/// The bytes, or none for a malformed text. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);
/// Two lower-case hexadecimal digits per byte.
std::string ToHex(std::string_view bytes);

}  // namespace Engine::Text
