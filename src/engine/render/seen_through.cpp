#include "engine/render/seen_through.h"

#include <algorithm>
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

void SeenThrough::OnEnable() {
    Global<State>().enabled.push_back(this);
    Apply(true);
}

void SeenThrough::OnDisable() {
    std::erase(Global<State>().enabled, this);
    Apply(false);
}

void SeenThrough::Apply(bool isSeenThrough) const {
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetSeenThrough(isSeenThrough, _ownColours);
    }
}

}  // namespace Engine
