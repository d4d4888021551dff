/*
 * Registers the effect pool and its element with the engine.
 */
#include "session/pools/effect_pool.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(EffectPoolElement)
ENGINE_REGISTER(EffectPool)

}  // namespace Tarnwick
