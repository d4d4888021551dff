/*
 * Registers the interface pool's components and moves a returned piece far away before the shared
 * pool code takes it back.
 */
#include "session/pools/ui_pool.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(UIPoolObject)
ENGINE_REGISTER(UIPoolElement)
ENGINE_REGISTER(UIPool)

namespace {

constexpr Engine::Vector3 PARKING_POSITION{10000, 10000, 10000};

}  // namespace

void UIPool::Return(EUIPoolType type, UIPoolObject* obj) {
    if (obj) obj->GetTransform().SetPosition(PARKING_POSITION);
    // The element restores the world position if it reparents the piece, so the parking place
    // survives.
    KindPool::Return(type, obj);
}

}  // namespace Tarnwick
