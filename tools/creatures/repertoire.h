#pragma once

#include "creatures/acts.h"

namespace Creatures {

/// What a recipe is for, which decides the clips that it gets. A skin is only a texture.
enum class Role { Player, Ally, Enemy, Npc, Gun, Skin };

/// Adds the clips that the role's controller (assets/Creatures/Controllers) plays. `tempo` stretches the gaits.
void AddClips(Figure& figure, const Performer& performer, Role role, float tempo);

}  // namespace Creatures
