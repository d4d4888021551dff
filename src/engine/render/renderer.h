#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that draws its object while it is enabled.
class Renderer : public Component {
public:
    /// The material that it is drawn with. Changing it changes all who share it. Never null: a renderer without one
    /// uses the default toon material.
    const Asset<Material>& SharedMaterial() const;
    void SetSharedMaterial(Asset<Material> material);
    /// A copy of the material that is this renderer's own, made on the first call. It costs a batch.
    const Asset<Material>& GetMaterial();

private:
    Asset<Material> _material;
    bool _ownsMaterial = false;

    ENGINE_COMPONENT(Renderer, Component, _material)
};

}  // namespace Engine
