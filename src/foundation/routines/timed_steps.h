#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Quillane {

/// Calls `step` at once and then every frame with the share of `seconds` of game time that has passed, and last with
/// exactly 1. Unlike a tween it belongs to the routine that awaits it, and stops with that.
Engine::Routine Co_Over(float seconds, std::function<void(float ratio)> step);

}  // namespace Quillane
