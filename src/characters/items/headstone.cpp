/*
 * Plays the landing particles at the end of the drop, if there are any.
 */
#include "characters/items/headstone.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace Tarnwick {

ENGINE_REGISTER(Headstone)

void Headstone::OnDropDone() {
    if (_particle) _particle->Play();
}

}  // namespace Tarnwick
