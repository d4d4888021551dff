/*
 * Turns floats into short texts, either a number with a unit letter or a timer. `ToStringWithUnit`
 * chooses the unit and `GetStringWithUnit` splits the number into whole units and hundredths.
 */
#include "ui/format/float_extension.h"

#include <cmath>

#include "engine/core/text.h"
#include "ui/format/int_extension.h"

namespace Tarnwick::FloatExtension {

using namespace Engine;
using IntExtension::BILLION, IntExtension::MILLION, IntExtension::THOUSAND, IntExtension::HUNDRED;

std::string ToStringWithUnit(float number) {
    // The largest unit is tested first, since a billion would pass the smaller tests too.
    if (number >= BILLION) return GetStringWithUnit(number, BILLION, 'b');
    if (number >= MILLION) return GetStringWithUnit(number, MILLION, 'm');
    if (number >= THOUSAND) return GetStringWithUnit(number, THOUSAND, 'k');
    return Text::ToString(number);
}

std::string GetStringWithUnit(float number, float mainUnit, char unitChar) {
    // For 1050 and a unit of 1000, `whole` is 1 and the rest is 50. A hundredth of the unit is 10,
    // so `decimals` is 5, padded to give "1.05k".
    const float whole = std::floor(number / mainUnit);
    const float rest = number - whole * mainUnit;
    // The quotient may have been rounded up to a whole number, which leaves a rest just below 0.
    const int decimals = Math::Clamp(Math::FloorToInt(rest / (mainUnit / HUNDRED)), 0, 99);
    return Text::Format("{0}.{1:D2}{2}", Math::TruncateToInt(whole), decimals, unitChar);
}

std::string ToTimerString(float sec, bool isContainZeroTime, bool isContainDay, bool isContainHour, bool isContainMin,
                          bool isContainSec) {
    // Flooring takes -0.5 to -1, which the int version then raises to 0.
    return IntExtension::ToTimerString(Math::FloorToInt(sec), isContainZeroTime, isContainDay, isContainHour,
                                       isContainMin, isContainSec);
}

}  // namespace Tarnwick::FloatExtension
