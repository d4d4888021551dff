#pragma once

#include <string>
#include <string_view>

#include "engine/core/big_integer.h"

/// Huge numbers as three digits and a unit: each step of a thousand is a letter, A to Z, then AA, AB and so on.
namespace Quillane::BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

/// 999 stays, 1234 is "1.23A", 1000000 is "1.00B". Further digits are cut off, not rounded.
std::string ToUnitString(const Engine::BigInteger& number);

/// The number that such a text stands for, with units up to ZZZ; zero and a warning for anything else.
Engine::BigInteger ParseFromUnitString(std::string_view text);

}  // namespace Quillane::BigIntegerUtil
