#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A whole number of any size. Immutable and cheap to copy.
class BigInteger {
public:
    BigInteger(std::int64_t value = 0);

    /// Reads decimal digits with an optional sign and surrounding white space.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    /// Decimal, with a leading minus when negative.
    std::string ToString() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Truncates towards zero; throws for a divisor of 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }

    // Declared so that a move copies: no number is ever left without digits.
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

private:
    struct Digits;

    explicit BigInteger(Digits digits);

    std::shared_ptr<const Digits> _digits;
};

}  // namespace Engine
