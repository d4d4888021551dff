/*
 * Turns whole numbers into short texts and seconds into timers. Numbers from a thousand up go to
 * the float version, while timers are worked out here, from the largest part down.
 */
#include "ui/format/int_extension.h"

#include <fmt/format.h>

#include <algorithm>

#include "ui/format/float_extension.h"

namespace Tarnwick::IntExtension {

std::string ToStringWithUnit(int number) {
    const auto real = static_cast<float>(number);
    return real < THOUSAND ? std::to_string(number) : FloatExtension::ToStringWithUnit(real);
}

std::string GetStringWithUnit(int number, float mainUnit, char unitChar) {
    return FloatExtension::GetStringWithUnit(static_cast<float>(number), mainUnit, unitChar);
}

std::string ToTimerString(int sec, bool isContainZeroTime, bool isContainDay, bool isContainHour, bool isContainMin,
                          bool isContainSec) {
    std::string text;
    // Keeps minus signs out of the divisions and remainders below.
    sec = std::max(sec, 0);
    // Takes the whole units out of `sec` and leaves the remainder for the next call, so the calls
    // must run from days to minutes. With hours, minutes and seconds asked for, 3725 gives 1 and
    // leaves 3600 less, 125; that gives 2 and leaves 5.
    const auto appendDivideTime = [&](int divideTime, bool isAddColon, bool isZeroShown) {
        const int count = sec / divideTime;
        sec %= divideTime;
        if (count != 0 || isZeroShown) text += fmt::format("{:02}{}", count, isAddColon ? " : " : "");
    };
    if (isContainDay) appendDivideTime(DAY, isContainHour || isContainMin || isContainSec, isContainZeroTime);
    if (isContainHour) appendDivideTime(HOUR, isContainMin || isContainSec, isContainZeroTime);
    // Minutes show even at zero, so 5 seconds read "00 : 05".
    if (isContainMin) appendDivideTime(MIN, isContainSec, true);
    if (isContainSec) text += fmt::format("{:02}", sec % DAY);
    return text;
}

}  // namespace Tarnwick::IntExtension
