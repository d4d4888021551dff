#pragma once

#include <string>

/// The texts of `IntExtension` for floats.
namespace Tarnwick::FloatExtension {

/// Below a thousand the fraction is kept: 12.5, 1.05k.
std::string ToStringWithUnit(float number);
std::string GetStringWithUnit(float number, float mainUnit, char unitChar);

/// Counts whole seconds; a time that has run out reads as 0.
std::string ToTimerString(float sec, bool isContainZeroTime, bool isContainDay, bool isContainHour, bool isContainMin,
                          bool isContainSec);

}  // namespace Tarnwick::FloatExtension
