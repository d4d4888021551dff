/*
 * Gives each renderer its material: the one it was set, one default shared by all that have none,
 * or a copy of its own made on demand.
 */
#include "engine/render/renderer.h"

#include "engine/core/global.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

struct DefaultMaterial {
    Asset<Material> material = std::make_shared<Material>();
};

}  // namespace

ENGINE_REGISTER(Renderer)

const Asset<Material>& Renderer::SharedMaterial() const {
    return _material ? _material : Global<DefaultMaterial>().material;
}

void Renderer::SetSharedMaterial(Asset<Material> material) {
    if (material == _material) return;
    _material = std::move(material);
    _ownsMaterial = false;
    OnFieldsChanged();
}

const Asset<Material>& Renderer::GetMaterial() {
    if (!_ownsMaterial) {
        // The setter clears the flag of ownership, so the flag is set only after it. A renderer
        // without a material gets a copy of the default, which leaves the shared one untouched.
        SetSharedMaterial(std::make_shared<Material>(*SharedMaterial()));
        _ownsMaterial = true;
    }
    return _material;
}

}  // namespace Engine
