/*
 * Marks the mesh renderers below an object as seen through while the component is enabled, and
 * lists the enabled components for others to go through. Each gathers its renderers lazily, and
 * one call makes all the enabled ones gather again.
 */
#include "engine/render/seen_through.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

struct State {
    std::vector<SeenThrough*> enabled;  ///< Each leaves before it is destroyed.
};

}  // namespace

ENGINE_REGISTER(SeenThrough)

std::span<SeenThrough* const> SeenThrough::All() {
    return Global<State>().enabled;
}

std::span<const Ref<MeshRenderer>> SeenThrough::Renderers() {
    // The flag is raised as it is tested, so the tree is walked once until `RenderersMoved`,
    // enabling or disabling lowers it.
    if (!std::exchange(_isGathered, true)) {
        _renderers.clear();
        for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true))
            _renderers.emplace_back(renderer);
    }
    return _renderers;
}

void SeenThrough::RenderersMoved() {
    for (SeenThrough* keeper : Global<State>().enabled) keeper->_isGathered = false;
}

void SeenThrough::OnEnable() {
    Global<State>().enabled.push_back(this);
    _isGathered = false;
    Apply(true);
}

void SeenThrough::OnDisable() {
    std::erase(Global<State>().enabled, this);
    _renderers.clear();
    _isGathered = false;
    Apply(false);
}

void SeenThrough::Apply(bool isSeenThrough) const {
    // Walks the tree afresh instead of using the gathered list, which may be out of date and which
    // `OnDisable` has just emptied.
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetSeenThrough(isSeenThrough, _whole);
    }
}

}  // namespace Engine
