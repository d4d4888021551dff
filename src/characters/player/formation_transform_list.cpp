/*
 * Registers the component whose slots PlayableCharacter scales and hands out.
 */
#include "characters/player/formation_transform_list.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(FormationTransformList)

}  // namespace Tarnwick
