/*
 * Converts between big integers and short texts of up to three digits with a letter unit. Both
 * directions work on decimal strings: writing cuts the digits and takes the unit from their count,
 * parsing pads with zeros. Digits that were cut do not come back, so 1234 returns as 1230.
 */
#include "foundation/text/big_integer_util.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"

namespace Quillane::BigIntegerUtil {
namespace {

constexpr std::size_t GROUP_DIGITS = 3;
constexpr std::size_t MAX_UNIT_LETTERS = 3;  // ZZZ is already a number of 54,837 digits.
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The letters have no zero digit, hence the minus 1 in both places: 26 is Z, 27 is AA, 28 is AB.
// Index 0 gives no letters.
std::string UnitLetters(std::size_t unitIndex) {
    std::string letters;
    for (; unitIndex > 0; unitIndex = (unitIndex - 1) / ALPHABET_COUNT) {
        letters.insert(letters.begin(), LETTERS[(unitIndex - 1) % ALPHABET_COUNT]);
    }
    return letters;
}

// The inverse of UnitLetters: AB gives 1 * 26 + 2 = 28.
std::size_t UnitIndex(std::string_view letters) {
    std::size_t index = 0;
    for (const char letter : letters) {
        index = index * ALPHABET_COUNT + static_cast<std::size_t>(letter - ALPHABET_START_CHAR + 1);
    }
    return index;
}

/// The digits written out in full, or none when the text is not a number with a unit.
std::optional<std::string> Expand(std::string_view text) {
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789."));
    const std::string_view unit = text.substr(number.size());
    const std::size_t point = number.find('.');
    std::string digits(number);
    std::erase(digits, '.');

    // Without a unit a decimal point is refused, as no zeros would follow to make the number
    // whole.
    const bool isUnitValid =
        unit.empty() ? point == std::string_view::npos
                     : unit.size() <= MAX_UNIT_LETTERS && unit.find_first_not_of(LETTERS) == std::string_view::npos;
    if (number.empty() || digits.size() > GROUP_DIGITS || !isUnitValid) {
        return std::nullopt;
    }
    const std::size_t decimals = digits.size() - std::min(point, digits.size());
    // For 1.23A this appends 1 * 3 - 2 = 1 zero and gives 1230. A unit is worth at least three
    // places and there are at most three decimals, so the count cannot drop below zero.
    return digits.append(UnitIndex(unit) * GROUP_DIGITS - decimals, '0');
}

}  // namespace

std::string ToUnitString(const Engine::BigInteger& number) {
    const std::string digits = number.ToString();
    std::string text = digits.substr(0, GROUP_DIGITS);
    if (digits.size() <= GROUP_DIGITS) {
        return text;
    }
    if (const std::size_t lead = digits.size() % GROUP_DIGITS; lead != 0) {
        text.insert(lead, ".");
    }
    // The minus 1 keeps a full leading group in the lower unit: 123456 has six digits, 5 / 3 = 1,
    // so it is 123A.
    return text + UnitLetters((digits.size() - 1) / GROUP_DIGITS);
}

Engine::BigInteger ParseFromUnitString(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const std::optional<std::string> digits = Expand(text);
    if (!digits) {
        Engine::Log::Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(text));
        return 0;
    }
    const std::optional<Engine::BigInteger> number = Engine::BigInteger::TryParse(*digits);
    if (!number) {
        Engine::Log::Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: " + std::string(text));
    }
    return number.value_or(0);
}

}  // namespace Quillane::BigIntegerUtil
