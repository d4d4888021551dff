/*
 * Wraps Boost's integer of unlimited size, which `Digits` keeps out of the header. Every result
 * goes into a new constant `Digits`, and copies of a number share it, so no operation can change a
 * number that someone else holds.
 */
#include "engine/core/big_integer.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>

#include "engine/core/text.h"

namespace Engine {

struct BigInteger::Digits {
    boost::multiprecision::cpp_int value;
};

BigInteger::BigInteger(std::int64_t value) : BigInteger(Digits{value}) {}

BigInteger::BigInteger(Digits digits) : _digits(std::make_shared<const Digits>(std::move(digits))) {}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    text = Text::Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Tested before the library sees the text, since it would throw for stray letters and take 0x
    // as the mark of a hexadecimal number. A sign alone leaves nothing and is refused, as is a
    // second sign.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // The library would read a leading zero as the mark of an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left: 007 has become 7, and in 000, where no other digit is found, the
    // size less one limits the cut to 2 and leaves 0.
    const boost::multiprecision::cpp_int magnitude{std::string(text)};
    return BigInteger(Digits{isNegative ? -magnitude : magnitude});
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    return BigInteger(Digits{boost::multiprecision::pow(base._digits->value, exponent)});
}

std::string BigInteger::ToString() const {
    return _digits->value.str();
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a._digits->value + b._digits->value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a._digits->value - b._digits->value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a._digits->value * b._digits->value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // The remainder is dropped, so -7 / 2 gives -3.
    return BigInteger(BigInteger::Digits{a._digits->value / b._digits->value});
}

bool operator==(const BigInteger& a, const BigInteger& b) {
    return a._digits->value == b._digits->value;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // The library answers with a negative, zero or positive int, which the comparison with 0 turns
    // into an ordering.
    return a._digits->value.compare(b._digits->value) <=> 0;
}

}  // namespace Engine
