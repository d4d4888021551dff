/*
 * Enters the object in the global `RenderWorld` and takes it out again; a subclass overriding
 * either hook must still call it.
 */
#include "engine/render/flat_renderer.h"

#include "engine/core/global.h"
#include "engine/render/render_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(FlatRenderer)

void FlatRenderer::OnEnable() {
    Global<RenderWorld>().Add(*this);
}

void FlatRenderer::OnDisable() {
    Global<RenderWorld>().Remove(*this);
}

}  // namespace Engine
