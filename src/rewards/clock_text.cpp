/*
 * Turns seconds into a clock reading, rounded down and never negative, or into a duration that
 * leaves out zero parts.
 */
#include "rewards/clock_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Tarnwick {

using namespace Engine;

std::string ToClockText(float seconds) {
    // 125.9 becomes 125, which reads "02:05".
    const int whole = std::max(0, Math::FloorToInt(seconds));
    return Text::Format("{0:D2}:{1:D2}", whole / 60, whole % 60);
}

std::string ToDurationText(float seconds) {
    std::string text;
    const auto append = [&text](std::string_view format, int count) {
        if (count <= 0) return;
        if (!text.empty()) text += ' ';
        text += Text::Format(format, count);
    };
    append("{0}H", Math::FloorToInt(seconds / 3600.0f));
    // The hours are taken off first: 5400 leaves 1800, so the text is "1H 30M". A duration of 0
    // gives an empty text.
    append("{0}M", Math::FloorToInt(std::fmod(seconds, 3600.0f) / 60.0f));
    append("{0}S", Math::RoundToInt(std::fmod(seconds, 60.0f)));
    return text;
}

}  // namespace Tarnwick
