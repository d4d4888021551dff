#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Quillane {

/// Runs `action` on the application object after some scaled seconds.
Engine::RoutineHandle RunAfter(double seconds, std::function<void()> action);

}  // namespace Quillane
