#pragma once

#include <string_view>

#include "engine/scene/routine.h"

/// Marks that development builds leave in the team's realtime database, by platform and version.
namespace Quillane::DevelopmentPings {

/// Sets this build's mark under `folder`, which ends in "/". The answer is not read.
void Send(std::string_view folder);

/// Marks the build as tested once it has been played for ten minutes.
Engine::Routine Co_SendPlayTime();

}  // namespace Quillane::DevelopmentPings
