/*
 * Registers the pool of drops and bullets, and logs and drops a null object before the shared
 * return code gets it.
 */
#include "session/pools/ingame_object_pool.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(IngameObjectPoolElement)
ENGINE_REGISTER(IngameObjectPool)

void IngameObjectPool::Return(EIngameObjectType type, IngameObject* obj) {
    if (!obj) {
        Engine::Log::Error(Engine::Text::Format("[{0}] - [{1}] ingameObject가 {2}입니다.", NAME, "OnReturn", "null"));
        return;
    }
    KindPool::Return(type, obj);
}

}  // namespace Tarnwick
