#pragma once

#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A renderer that draws through a `DrawList`: it is in the `RenderWorld`, on its object's layer, while enabled.
class FlatRenderer : public Renderer, public IWorldDrawable {
public:
    int DrawLayer() const override { return GetObject().Layer(); }
    int DrawOrder() const override { return _order; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    int _order = 0;

    ENGINE_COMPONENT(FlatRenderer, Renderer, _order)
};

}  // namespace Engine
