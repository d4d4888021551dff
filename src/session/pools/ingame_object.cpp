/*
 * Returns a pooled world object under its own kind, and scales its body.
 */
#include "session/pools/ingame_object.h"

#include "engine/engine.h"
#include "session/pools/ingame_object_pool.h"

namespace Tarnwick {

ENGINE_REGISTER(IngameObject)

void IngameObject::Return() {
    IngameObjectPool::Return(_objectType, this);
}

void IngameObject::SetScale(float scale) {
    // Three steps at a factor of 0.2 give 1.6.
    if (_transform) _transform->SetLocalScale(Engine::Vector3(1.0f + _scaleFactor * scale));
}

}  // namespace Tarnwick
