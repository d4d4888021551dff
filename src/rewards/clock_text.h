#pragma once

#include <string>

namespace Tarnwick {

/// Whole minutes and seconds, "02:05". The minutes may pass 59; a negative time reads "00:00".
std::string ToClockText(float seconds);

/// The hours, minutes and seconds that are not 0, "1H 30M".
std::string ToDurationText(float seconds);

}  // namespace Tarnwick
