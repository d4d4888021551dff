/*
 * Passes the switch's state to each mesh renderer that a fresh search from its own object returns.
 */
#include "engine/render/outline.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(Outline)

void Outline::Apply(bool isOutlined) const {
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetOutlined(isOutlined);
    }
}

}  // namespace Engine
