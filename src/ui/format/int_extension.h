#pragma once

#include <string>

/// Short texts for whole numbers and durations.
namespace Tarnwick::IntExtension {

inline constexpr float BILLION = 1e9f;
inline constexpr float MILLION = 1e6f;
inline constexpr float THOUSAND = 1e3f;
inline constexpr float HUNDRED = 100;
inline constexpr int MIN = 60;
inline constexpr int HOUR = 60 * MIN;
inline constexpr int DAY = 24 * HOUR;

/// 999, 1.23k, 4.50m, 2.14b. Further digits are cut off, and a negative number is never shortened.
std::string ToStringWithUnit(int number);
/// How many of `mainUnit` the number is, to two decimals, and the unit's letter.
std::string GetStringWithUnit(int number, float mainUnit, char unitChar);

/// The parts asked for, as in "01 : 02 : 05". Without `isContainZeroTime`, 0 days and 0 hours are left out.
std::string ToTimerString(int sec, bool isContainZeroTime, bool isContainDay, bool isContainHour, bool isContainMin,
                          bool isContainSec);

}  // namespace Tarnwick::IntExtension
