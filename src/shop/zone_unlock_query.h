#pragma once

#include "engine/core/event.h"

namespace Tarnwick {

/// Answers whether the zone of an id is open.
using ZoneUnlockQuery = Engine::BasicHandler<bool, int>;

}  // namespace Tarnwick
