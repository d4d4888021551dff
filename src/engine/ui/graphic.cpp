/*
 * Rebuilds a graphic's mesh on demand and marks it stale when its content changes.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/guarded.h"
#include "engine/scene/register.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

ENGINE_REGISTER(Graphic)

const UIMesh& Graphic::GetMesh() {
    // The flag falls before the build, so a change made during it calls for another.
    if (std::exchange(_isMeshStale, false)) {
        _mesh.Clear();
        CallGuarded(*this, [this] { BuildMesh(_mesh); });
    }
    return _mesh;
}

void Graphic::OnContentChanged() {
    MarkMeshStale();
    Layout::MarkStale(GetObject());
}

}  // namespace Engine
