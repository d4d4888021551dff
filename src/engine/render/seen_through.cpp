#include "engine/render/seen_through.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(SeenThrough)

void SeenThrough::Apply(bool isSeenThrough) const {
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetSeenThrough(isSeenThrough, _ownColours);
    }
}

}  // namespace Engine
