#pragma once

#include <string>

#include "data/kinds/global_event_type.h"

namespace Tarnwick::EventTypeExtension {

// What an event's parameter stands for; empty for kinds whose parameter has no name.

/// As part of a picture's path.
std::string GetParamAsPathIdStr(EGlobalEventType type, int param);
/// As words for the player.
std::string GetParamAsDescStr(EGlobalEventType type, int param);

}  // namespace Tarnwick::EventTypeExtension
