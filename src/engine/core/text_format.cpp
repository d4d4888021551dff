/*
 * Writes numbers in decimal and fills placeholders. `FormatList` finds each placeholder, `Fill`
 * picks its argument, and `Argument::Write` chooses by the stored type. A number that needs a
 * layout becomes a `Decimal`, the format becomes a `Layout`, and `WriteFixed` joins the two; with
 * no readable format, `WriteShortest` decides between plain and exponent form.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace Engine::Text {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
// Also the precision given for integers. It exceeds the 20 digits a 64-bit number can have, so an
// integer with an unreadable format is still written in full.
constexpr int MAX_PRECISION = 99;

/// A number as 0.digits times ten to the power `point`. Rounding these digits, not the binary value, is what makes
/// 2.675 show as 2.68, as a reader expects.
struct Decimal {
    bool isNegative = false;
    std::string digits;  ///< No trailing zeros; empty for zero.
    // 1234.5 is "12345" with point 4, and 0.05 is "5" with point -1.
    int point = 0;

    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resetting zero clears the sign as well, so -0.001 in "F2" shows as 0.00 and not -0.00.
        if (digits.empty()) {
            *this = {};
        }
    }

    void Round(int decimals) {
        // The count of digits that survive. 2.675 to two decimals keeps 3 of "2675"; the next
        // digit is 5, so "267" becomes "268". A negative count means that the digit after the cut
        // is a leading zero, so nothing carries.
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) {
            return;
        }
        const bool carries = kept >= 0 && DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (carries) {
            // Nines that carry turn to zeros, which are not stored, so they are dropped. If no
            // digit is left, the number grows by a place: 9.99 to one decimal becomes "1" with
            // point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        DropTrailingZeros();
    }

    // Places outside the stored digits read as zero, which gives `WriteFixed` its padding on both
    // sides of the point.
    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    // Both views point into the format text, so a layout must not outlive it.
    std::string_view prefix{};
    std::string_view suffix{};
};

Decimal FromInteger(std::string text) {
    // Braced initialisers run in order, so the sign is read before the text is moved away.
    Decimal number{.isNegative = text.front() == '-', .digits = std::move(text)};
    number.digits.erase(0, number.isNegative ? 1 : 0);
    // Set before the zeros are dropped: "1200" becomes "12" but keeps point 4.
    number.point = static_cast<int>(number.digits.size());
    number.DropTrailingZeros();
    return number;
}

Decimal FromReal(double value, int precision) {
    // The exponent form gives exactly `precision` significant digits: 1234.5 at 7 is
    // "1.234500e+03". The digits around the point are joined, and the exponent 3 plus 1 gives
    // point 4. The precision must be at least 2, or there is no point to skip.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t exponent = text.find('e');
    Decimal number{.isNegative = value < 0.0,
                   .digits = text.front() + text.substr(2, exponent - 2),
                   .point = TryParse<int>(std::string_view(text).substr(exponent + 1)).value_or(0) + 1};
    number.DropTrailingZeros();
    return number;
}

std::string WriteFixed(Decimal number, const Layout& layout) {
    number.Round(layout.maxDecimals);
    std::string text = number.isNegative ? "-" : "";
    text += layout.prefix;
    // `place` counts down to 1, the units. For 7 in "D3" the places 3 and 2 lie before the first
    // digit and read as zero, giving 007.
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        // A comma follows the places 4, 7 and so on, and so stands before each full group of
        // three: 1,234,567.
        if (layout.isGrouped && place > 1 && place % 3 == 1) {
            text += ',';
        }
    }
    // The difference is negative for a number such as 1200, whose zeros are not stored; the
    // minimum then applies.
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, layout.minDecimals);
    if (decimals > 0) {
        text += '.';
    }
    for (int place = 0; place < decimals; ++place) {
        text += number.DigitAt(number.point + place);
    }
    return text.append(layout.suffix);
}

std::string WriteShortest(Decimal number, int precision) {
    const int exponent = number.point - 1;
    const Layout layout{.maxDecimals = MAX_PRECISION};
    // For a float with 7 digits, 1234567 and 0.0001 are written plainly, while ten million becomes
    // 1E+07 and 0.00001 becomes 1E-05.
    if (exponent < precision && exponent > -5) {
        return WriteFixed(number, layout);
    }
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, layout), exponent);
}

/// A letter and a count, such as "N1".
std::optional<Layout> ReadStandardFormat(std::string_view format) {
    const std::optional<std::uint8_t> count = TryParse<std::uint8_t>(format.substr(1));
    // A letter alone is valid and takes a default count: two decimals for "F" and "N", one digit
    // for "D".
    if (format.size() > 1 && (!count || *count > MAX_PRECISION)) {
        return std::nullopt;
    }
    const int decimals = count.value_or(2);
    switch (format.front()) {
        case 'D':
        case 'd': return Layout{.minWhole = std::max<int>(count.value_or(1), 1)};
        case 'F':
        case 'f': return Layout{.minDecimals = decimals, .maxDecimals = decimals};
        case 'N':
        case 'n': return Layout{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
        default: return std::nullopt;
    }
}

/// A picture of the digits, such as "#,##0.0#"; what stands before and after it is kept.
std::optional<Layout> ReadPicture(std::string_view format) {
    const std::size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = format.find_last_of("0#") + 1;
    // Starting from no whole digits lets "#.##" write 0.5 as ".5".
    Layout layout{.minWhole = 0, .prefix = format.substr(0, first), .suffix = format.substr(end)};
    bool isFraction = false;
    for (const char symbol : format.substr(first, end - first)) {
        if (symbol == '.') {
            isFraction = true;
        } else if (symbol == ',') {
            layout.isGrouped = true;
        } else if (isFraction) {
            ++layout.maxDecimals;
            // The last "0" after the point sets the minimum: "0.0#" shows one or two decimals,
            // "0.#0" two.
            layout.minDecimals = symbol == '0' ? layout.maxDecimals : layout.minDecimals;
        } else if (symbol == '0' || layout.minWhole > 0) {
            ++layout.minWhole;
        }
    }
    return layout;
}

std::string WriteNumber(const Decimal& number, std::string_view format, int precision) {
    // An empty format is kept from `ReadStandardFormat`, which reads the first character.
    std::optional<Layout> layout = format.empty() ? std::nullopt : ReadStandardFormat(format);
    if (!layout) {
        layout = ReadPicture(format);
    }
    return layout ? WriteFixed(number, *layout) : WriteShortest(number, precision);
}

std::string WriteReal(double value, std::string_view format, int precision) {
    // Values that are not finite must leave here, as `FromReal` relies on finding an exponent in
    // the text.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0 ? "-Infinity" : "Infinity";
    }
    return WriteNumber(FromReal(value, precision), format, precision);
}

/// The text for what stands between a pair of braces, or none if that names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Argument> arguments) {
    const std::size_t colon = placeholder.find(':');
    // Without a colon the whole placeholder is the index; "0:F2" splits into 0 and "F2".
    const std::optional<std::uint32_t> index = TryParse<std::uint32_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[*index].Write(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

// The vector becomes text at once, so a format given to it later has no effect.
Argument::Argument(const Vector2& vector) : _value(Format("({0:F2}, {1:F2})", vector.x, vector.y)) {}

Argument::Argument(const Vector3& vector) : _value(Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z)) {}

std::string Argument::Write(std::string_view format) const {
    return std::visit(
        [format]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                // Texts ignore the format, and with them bools and named enums, which are stored
                // as text.
                return value;
            } else if constexpr (std::floating_point<T>) {
                return WriteReal(value, format, std::same_as<T, float> ? FLOAT_DIGITS : DOUBLE_DIGITS);
            } else {
                std::string text = std::to_string(value);
                return format.empty() ? text : WriteNumber(FromInteger(std::move(text)), format, MAX_PRECISION);
            }
        },
        _value);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char symbol = format[at];
        const bool isBrace = symbol == '{' || symbol == '}';
        if (isBrace && at + 1 < format.size() && format[at + 1] == symbol) {
            // Skips one brace of a doubled pair; the other is appended below.
            ++at;
        } else if (symbol == '{') {
            // Stopping at either brace keeps a stray "{" from swallowing a later placeholder: in
            // "{a{0}" the "{a" stays and "{0}" is filled.
            const std::size_t end = format.find_first_of("{}", at + 1);
            const bool isClosed = end != std::string_view::npos && format[end] == '}';
            if (const auto filled = isClosed ? Fill(format.substr(at + 1, end - at - 1), arguments) : std::nullopt) {
                text += *filled;
                at = end;
                continue;
            }
        }
        // If a placeholder cannot be filled, just its "{" is added here, and the loop copies the
        // rest as ordinary text.
        text += symbol;
    }
    return text;
}

}  // namespace Engine::Text
